/*
 * Turns values into tagged bytes and back by recursing through lists and maps. Each run starts by
 * clearing the key table and the noted problem; writer and reader then add keys in the same order,
 * so an index means the same key on both sides. A problem is not thrown but noted, and from then
 * on `Require` and `Expect` return false, whatever they check. The output of a run with a problem
 * is dropped at its end. Because of this shared state, one codec handles one message at a time.
 */
#include "Corvane/Util/Codec.h"

#include <algorithm>
#include <utility>

#include "Corvane/Util/Truncate.h"
#include "Corvane/Util/Utf8.h"
#include "Platform/Base/Log.h"

namespace KW {
namespace {

// Small integers live in the tag byte itself: the tags below `FirstSmallInteger` take 0 to 10, so
// 0 to 244 are written as 11 to 255, and 5 as 16.
constexpr int LargestSmallInteger = 0xFF - Codec::FirstSmallInteger;
// 65535 would fit two bytes but goes out as an INT. Negative numbers never use the short form, as
// `ReadShort` is unsigned.
constexpr int LargestShort = 65534;
constexpr std::size_t LongestShortText = 255;
constexpr int MostEntries = 255;
/// Key bytes from here up start a new key; those below are indices.
constexpr int NewKey = 128;
/// A list's count is only a claim until its items have been read, so no more than this is set aside for it.
constexpr int MostItemsReserved = 256;

void WriteInteger(ByteArray& out, std::int64_t number) {
    if (number >= 0 && number <= LargestSmallInteger) {
        out.WriteByte(static_cast<int>(number) + Codec::FirstSmallInteger);
    } else if (number >= 0 && number <= LargestShort) {
        out.WriteByte(Codec::SHORT);
        out.WriteShort(static_cast<int>(number));
    } else if (std::in_range<int>(number)) {
        out.WriteByte(Codec::INT);
        out.WriteInt(static_cast<int>(number));
    } else {
        out.WriteByte(Codec::LONG);
        out.WriteLong(number);
    }
}

void WriteText(ByteArray& out, std::string_view text) {
    if (text.empty()) {
        out.WriteByte(Codec::EMPTYSTR);
    } else if (text.size() <= LongestShortText) {
        out.WriteByte(Codec::UTF8);
        // Empty texts have their own tag, so the byte holds the length less one: 1 to 255 become 0
        // to 254. Lengths count bytes, not characters.
        out.WriteByte(static_cast<int>(text.size()) - 1);
    } else {
        out.WriteByte(Codec::UTF);
        out.WriteShort(static_cast<int>(text.size()));
    }
    out.WriteBytes(text);
}

} // namespace

ByteArray::Pooled Codec::Encode(const Value& value) {
    ByteArray::Pooled frame = BeginFrame();
    Write(*frame, value, 0);
    return EndFrame(std::move(frame));
}

ByteArray::Pooled Codec::Encode(const Dynamic& message) {
    ByteArray::Pooled frame = BeginFrame();
    WriteMap(*frame, message, 0);
    return EndFrame(std::move(frame));
}

ByteArray::Pooled Codec::BeginFrame() {
    _keys.clear();
    _problem = nullptr;
    ByteArray::Pooled frame = ByteArray::Get();
    // Room for the length, which is known only in `EndFrame`.
    frame->WriteShort(0);
    return frame;
}

ByteArray::Pooled Codec::EndFrame(ByteArray::Pooled frame) {
    // This also catches every text and list whose own length overflows its two bytes.
    const int length = frame->Length() - HeaderSize;
    // This also fails for a problem noted earlier, whatever the length. The frame then goes back
    // to the pool as the parameter ends.
    if (!Require(length <= LargestBody, "it is too long")) {
        engine::Log::Error("A message cannot be encoded: {}", _problem);
        return nullptr;
    }
    // `SetByte` keeps the low eight bits, so a body of 300 bytes gives 1 and 44.
    frame->SetByte(0, length >> 8);
    frame->SetByte(1, length);
    return frame;
}

void Codec::Write(ByteArray& out, const Value& value, int depth) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return out.WriteByte(Null);
    case Value::Kind::Bool:
        return out.WriteByte(value.ToBool() ? True : False);
    case Value::Kind::Int:
        return WriteInteger(out, value.ToInt());
    case Value::Kind::UInt:
    case Value::Kind::Long:
        return WriteInteger(out, value.ToLong());
    case Value::Kind::Float:
    case Value::Kind::Double:
        // The format has no tag for fractions, so a floating-point value is sent as an integer and
        // is read back as one.
        return WriteInteger(out, Truncate<std::int64_t>(value.ToDouble()));
    case Value::Kind::Text:
        return WriteText(out, *value.AsText());
    case Value::Kind::List:
        return WriteList(out, *value.AsList(), depth);
    case Value::Kind::Map:
        return WriteMap(out, *value.AsDynamic(), depth);
    }
}

void Codec::WriteList(ByteArray& out, const ValueList& items, int depth) {
    if (!Require(depth < DeepestNesting, "it is nested too deeply")) {
        return;
    }
    out.WriteByte(LIST);
    // A count above 65535 is cut here, but every item takes at least a byte, so the body is then
    // too long as well.
    out.WriteShort(static_cast<int>(items.size()));
    for (const Value& item : items) {
        Write(out, item, depth + 1);
    }
}

void Codec::WriteMap(ByteArray& out, const Dynamic& map, int depth) {
    if (!Require(depth < DeepestNesting, "it is nested too deeply") ||
        !Require(map.Count() <= MostEntries, "a map has too many entries")) {
        return;
    }
    out.WriteByte(OBJECT);
    out.WriteByte(map.Count());
    for (const auto& [key, value] : map) {
        WriteKey(out, key);
        Write(out, value, depth + 1);
    }
}

void Codec::WriteKey(ByteArray& out, const std::string& key) {
    // Comparing the first characters settles most mismatches cheaply; on an empty string, index 0
    // gives the terminator.
    const auto isKey = [&](const std::string& known) { return known[0] == key[0] && known == key; };
    if (const auto known = std::ranges::find_if(_keys, isKey); known != _keys.end()) {
        const auto index = static_cast<int>(known - _keys.begin());
        // An index of 128 or more would read as the start of a new key. A message may spell out
        // more keys than that, but cannot repeat the later ones.
        Require(index < NewKey, "it has too many different keys");
        out.WriteByte(index);
        return;
    }
    // The key enters the table before its value is written, because maps inside that value add
    // keys of their own.
    _keys.push_back(key);

    const int lengthAt = out.Length();
    // Filled in below, since the length counts characters and not the UTF-8 bytes of `key`.
    out.WriteByte(0);
    int length = 0;
    int first = 0;
    for (std::string_view rest = key; !rest.empty(); ++length) {
        const auto character = static_cast<int>(Utf8::TakeFirst(rest));
        Require(character >= 1 && character <= 0xFF, "a key has a character beyond one byte");
        // The first character goes out as it is and the others XORed with it: a new "abc" becomes
        // 131, 97, 3, 2. As the message's first key, it is just 0 when used again.
        out.WriteByte(character ^ first);
        first = length == 0 ? character : first;
    }
    Require(length >= 1 && length < NewKey, "a key is empty or too long");
    out.SetByte(lengthAt, NewKey + length);
}

Value Codec::Decode(ByteArray& buffer) {
    _keys.clear();
    _problem = nullptr;
    Value value = Read(buffer, 0);
    return _problem ? Value() : std::move(value);
}

std::optional<Value> Codec::DecodeBody(std::string_view body) {
    _body.Clear();
    _body.WriteBytes(body);
    Value value = Decode(_body);
    // Bytes left over are an error here, while `Decode` leaves them in the buffer. An encoded null
    // comes back as a value holding null, distinct from `nullopt`.
    if (_problem || _body.Available() > 0) {
        return std::nullopt;
    }
    return std::optional<Value>(std::in_place, std::move(value));
}

Value Codec::Read(ByteArray& in, int depth) {
    if (!Expect(in, 1)) {
        return {};
    }
    const int tag = in.ReadByte();
    switch (tag) {
    case INT:
        return Expect(in, 4) ? in.ReadInt() : 0;
    case SHORT:
        return Expect(in, 2) ? in.ReadShort() : 0;
    case LONG:
        return Expect(in, 8) ? in.ReadLong() : 0;
    case LIST:
        return ReadList(in, depth);
    case OBJECT:
        return ReadMap(in, depth);
    case True:
    case False:
        return tag == True;
    case UTF:
        return ReadText(in, Expect(in, 2) ? in.ReadShort() : 0);
    case UTF8:
        // If the length byte is missing, it reads as 0 and the length becomes 1, which `ReadText`
        // then finds to be beyond the end.
        return ReadText(in, in.ReadByte() + 1);
    case EMPTYSTR:
        return std::string();
    case Null:
        return {};
    default:
        return tag - FirstSmallInteger;
    }
}

Value Codec::ReadText(ByteArray& in, int length) {
    return Expect(in, length) ? Value(in.ReadUTF(length)) : Value();
}

Value Codec::ReadList(ByteArray& in, int depth) {
    if (!Require(depth < DeepestNesting, "it is nested too deeply") || !Expect(in, 2)) {
        return {};
    }
    const int count = in.ReadShort();
    ValueList items;
    items.reserve(std::min(count, MostItemsReserved));
    // Reads past the end give zeros and never fail, so the noted problem has to stop the loop.
    for (int i = 0; i < count && !_problem; ++i) {
        items.push_back(Read(in, depth + 1));
    }
    return items;
}

Value Codec::ReadMap(ByteArray& in, int depth) {
    if (!Require(depth < DeepestNesting, "it is nested too deeply") || !Expect(in, 1)) {
        return {};
    }
    const int count = in.ReadByte();
    Dynamic map;
    map.Reserve(count);
    for (int i = 0; i < count; ++i) {
        // An index and not a reference, because reading the value may add keys and move the
        // table's storage.
        const std::size_t key = ReadKey(in);
        Value value = Read(in, depth + 1);
        // This check must precede the lookup: after a problem, `key` may lie outside the table.
        if (_problem) {
            return {};
        }
        map.Set(_keys[key], std::move(value));
    }
    return map;
}

std::size_t Codec::ReadKey(ByteArray& in) {
    const int first = Expect(in, 1) ? in.ReadByte() : 0;
    if (first < NewKey) {
        Require(first < std::ssize(_keys), "it reuses a key that it never spelt out");
        return first;
    }
    // A first byte of 128, which the writer never completes a key with, is read as a one-character
    // key.
    const int length = std::max(first - NewKey, 1);
    // The result can be ignored: a key cut short is filled up from zeros, but the noted problem
    // makes `ReadMap` drop it.
    Expect(in, length);
    _keys.push_back(DecodeXorKey(in, length));
    return _keys.size() - 1;
}

std::string Codec::DecodeXorKey(ByteArray& buffer, int length) {
    std::string key;
    const int first = buffer.ReadByte();
    Utf8::Append(key, first);
    for (int i = 1; i < length; ++i) {
        // Each wire byte is one character, and those from 128 up take two bytes in the UTF-8 key.
        Utf8::Append(key, buffer.ReadByte() ^ first);
    }
    return key;
}

} // namespace KW
