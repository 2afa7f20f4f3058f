#pragma once

#include "Corvane/Util/ByteArray.h"
#include "Corvane/Util/Dynamic.h"

namespace KW {

/// The realtime wire format. A frame is a two-byte length and then one tagged value. A map's key is spelt out the
/// first time that a message uses it and is an index into the message's key table from then on.
class Codec {
public:
    enum Tag { INT, SHORT, LONG, LIST, OBJECT, True, False, UTF, Null, UTF8, EMPTYSTR, FirstSmallInteger };

    static constexpr int HeaderSize = 2;
    static constexpr int LargestBody = 0xFFFF;
    static constexpr int DeepestNesting = 64;

    /// The whole frame, in `Bytes()`. A value beyond the format's limits is logged and gives no buffer.
    ByteArray::Pooled Encode(const Value& value);
    ByteArray::Pooled Encode(const Dynamic& message);

    /// One value from the buffer's position; null when the bytes there are not one.
    Value Decode(ByteArray& buffer);
    /// A frame's body, without its length. Nothing unless it is exactly one whole value.
    std::optional<Value> DecodeBody(std::string_view body);

    /// A spelt-out key of `length` characters, after its length byte.
    static std::string DecodeXorKey(ByteArray& buffer, int length);

private:
    ByteArray::Pooled BeginFrame();
    ByteArray::Pooled EndFrame(ByteArray::Pooled frame);
    void Write(ByteArray& out, const Value& value, int depth);
    void WriteList(ByteArray& out, const ValueList& items, int depth);
    void WriteMap(ByteArray& out, const Dynamic& map, int depth);
    void WriteKey(ByteArray& out, const std::string& key);

    Value Read(ByteArray& in, int depth);
    Value ReadText(ByteArray& in, int length);
    Value ReadList(ByteArray& in, int depth);
    Value ReadMap(ByteArray& in, int depth);
    /// The key's index in the table.
    std::size_t ReadKey(ByteArray& in);
    bool Expect(const ByteArray& in, int bytes) { return Require(in.Available() >= bytes, "it ends early"); }

    /// Notes the first thing wrong with the message; true while there is none.
    bool Require(bool condition, const char* problem) {
        if (!condition && !_problem) {
            _problem = problem;
        }
        return !_problem;
    }

    std::vector<std::string> _keys;
    const char* _problem = nullptr;
    ByteArray _body;
};

} // namespace KW
