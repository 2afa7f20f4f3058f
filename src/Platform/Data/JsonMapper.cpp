/*
 * Fills typed fields from a JsonValue tree. The scalar reads convert between numbers, flags and
 * texts, while the reads of records, lists and maps call back through function pointers for each
 * child. Each child is read inside Descend, which keeps `_path` in step with the nesting for
 * Refuse to name, and which decides whether a JsonError ends the reading or costs only that child.
 * The outermost value has no Descend around it, so its own refusal reaches the caller under any
 * settings.
 */
#include "Platform/Data/JsonMapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"

namespace engine {
namespace {

/// Errors name the kind of a value and never the value, which may be a credential.
std::string_view KindOf(const JsonValue& json) {
    if (json.If<bool>()) {
        return "a flag";
    }
    if (json.If<std::string>()) {
        return "a text";
    }
    if (json.If<JsonValue::Array>()) {
        return "a list";
    }
    if (json.If<JsonValue::Object>()) {
        return "an object";
    }
    return json.IsNull() ? "null" : "a number";
}

// Flags count as 1 and 0, and a text must parse as a number. Null, lists and objects give nothing.
std::optional<double> AsReal(const JsonValue& json) {
    if (const auto* real = json.If<double>()) {
        return *real;
    }
    if (const auto* whole = json.If<std::int64_t>()) {
        return static_cast<double>(*whole);
    }
    if (const auto* flag = json.If<bool>()) {
        return *flag ? 1 : 0;
    }
    const auto* text = json.If<std::string>();
    return text ? ParseNumber<double>(*text) : std::nullopt;
}

// Whole numbers and texts are taken first, without the detour through a double, which would round
// values beyond 2^53.
std::optional<std::int64_t> AsWhole(const JsonValue& json) {
    if (const auto* whole = json.If<std::int64_t>()) {
        return *whole;
    }
    if (const auto* text = json.If<std::string>()) {
        return ParseNumber<std::int64_t>(*text);
    }
    const auto real = AsReal(json);
    // The bound keeps llrint within 64 bits, and NaN fails the comparison too. In the default
    // rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (real && std::abs(*real) < 0x1p63) {
        return std::llrint(*real);
    }
    return std::nullopt;
}

template <class T>
T ReadWhole(const JsonReader& reader, const JsonValue& json) {
    const auto whole = AsWhole(json);
    // Refuse does not return, so `whole` holds a value below. 3000000000 is refused for 32 signed
    // bits but fits 32 unsigned ones; -1 is the reverse.
    if (!whole || !std::in_range<T>(*whole)) {
        reader.Refuse(json, fmt::format("a whole number of {} bits", sizeof(T) * 8));
    }
    return static_cast<T>(*whole);
}

template <class T>
T ReadReal(const JsonReader& reader, const JsonValue& json) {
    const auto real = AsReal(json);
    // Written as a negated comparison so that NaN is refused as well. 1e39 is too large for a
    // float but passes for a double.
    if (!real || !(std::abs(*real) <= std::numeric_limits<T>::max())) {
        reader.Refuse(json, "a finite number");
    }
    return static_cast<T>(*real);
}

} // namespace

void JsonReader::Read(const JsonValue& json, bool& flag) const {
    const auto* text = json.If<std::string>();
    if (text && EqualsIgnoringCase(*text, "true")) {
        flag = true;
    } else if (text && EqualsIgnoringCase(*text, "false")) {
        flag = false;
    } else if (const auto number = AsReal(json)) {
        flag = *number != 0;
    } else {
        Refuse(json, "true or false");
    }
}

void JsonReader::Read(const JsonValue& json, std::int32_t& number) const {
    number = ReadWhole<std::int32_t>(*this, json);
}

void JsonReader::Read(const JsonValue& json, std::uint32_t& number) const {
    number = ReadWhole<std::uint32_t>(*this, json);
}

void JsonReader::Read(const JsonValue& json, std::int64_t& number) const {
    number = ReadWhole<std::int64_t>(*this, json);
}

void JsonReader::Read(const JsonValue& json, float& number) const {
    number = ReadReal<float>(*this, json);
}

void JsonReader::Read(const JsonValue& json, double& number) const {
    number = ReadReal<double>(*this, json);
}

void JsonReader::Read(const JsonValue& json, std::string& text) const {
    if (const auto* content = json.If<std::string>()) {
        text = *content;
    } else if (AsReal(json)) {
        // Flags and numbers become their JSON text, so true gives "true" and 5 gives "5". Maps
        // rely on this to write their keys.
        text = json.Dump();
    } else {
        Refuse(json, "a text");
    }
}

// Runs `step` with `name` added to the path: "items" and then "2" make "items.2". With nested
// calls the innermost one catches the error, so a bad item is dropped without losing the list
// around it. Fields that were filled before the error keep their new values.
template <class Step>
void JsonReader::Descend(std::string_view name, const Step& step) {
    const std::size_t outerLength = _path.size();
    _path += _path.empty() ? "" : ".";
    _path += name;
    try {
        step();
    } catch (const JsonError& error) {
        if (!_settings.skipBadValues) {
            throw;
        }
        Log::Warning("Skipped a value: {}", error.what());
    }
    _path.resize(outerLength);
}

// Goes through the members of the JSON rather than the table, so a field that the JSON does not
// name is left untouched. When a name is repeated, its field is read again for each occurrence.
void JsonReader::ReadRecord(const JsonValue& json, const JsonFields& fields) {
    for (const JsonValue::Member& member : MembersOf(json)) {
        const auto field = std::ranges::find(fields, member.name, &JsonField::name);
        Descend(member.name, [&] {
            // Thrown inside the step, so `skipBadValues` turns an unknown name into a warning as
            // well.
            if (field == fields.end() && _settings.refuseUnknownMembers) {
                throw JsonError(fmt::format("\"{}\" is not a known name", _path));
            }
            if (field != fields.end() && !member.value.IsNull()) {
                field->read(*this, member.value, field->field);
            }
        });
    }
}

void JsonReader::ReadItems(const JsonValue& json, ItemReader readItem, void* container) {
    const auto* items = json.If<JsonValue::Array>();
    if (!items) {
        Refuse(json, "a list");
    }
    // The index counts null items too, so a path gives the position in the JSON, which may differ
    // from that in the filled container.
    for (std::size_t index = 0; index < items->size(); ++index) {
        if (const JsonValue& item = (*items)[index]; !item.IsNull()) {
            Descend(std::to_string(index), [&] { readItem(*this, item, container); });
        }
    }
}

void JsonReader::ReadEntries(const JsonValue& json, EntryReader readEntry, void* container) {
    for (const JsonValue::Member& member : MembersOf(json)) {
        if (!member.value.IsNull()) {
            // The name is passed on as a text value, so that a key goes through the same
            // conversions as any other value: "7" can fill a numeric key.
            Descend(member.name, [&] { readEntry(*this, JsonValue(member.name), member.value, container); });
        }
    }
}

void JsonReader::Refuse(const JsonValue& json, std::string_view expected) const {
    const std::string place = _path.empty() ? "the whole" : fmt::format("\"{}\"", _path);
    throw JsonError(fmt::format("{} must be {}, found {}", place, expected, KindOf(json)));
}

// The result refers into `json` and is valid only as long as that value is.
const JsonValue::Object& JsonReader::MembersOf(const JsonValue& json) const {
    const auto* members = json.If<JsonValue::Object>();
    if (!members) {
        Refuse(json, "an object");
    }
    return *members;
}

JsonValue WriteJsonRecord(const JsonFields& fields) {
    JsonValue::Object members;
    for (const JsonField& field : fields) {
        // Aliases have no writer; skipping them keeps a field from being written under its second
        // name too.
        if (field.write) {
            members.push_back({std::string(field.name), field.write(field.field)});
        }
    }
    return JsonValue(std::move(members));
}

} // namespace engine
