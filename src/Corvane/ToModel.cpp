/*
 * Converts between loose message values and JSON trees, descending through lists and maps in both
 * directions. ToModel uses the way to JSON to read a message into a record, and the converter at
 * the end lets a record or an answer hold a loose map. Number kinds do not survive a round trip: a
 * Float comes back as a double, and a whole number's kind depends on its size.
 */
#include "Corvane/ToModel.h"

#include <utility>

namespace KW {

JsonValue ToJson(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return JsonValue(value.ToBool());
    case Value::Kind::Int:
    case Value::Kind::UInt:
    case Value::Kind::Long:
        return JsonValue(value.ToLong());
    case Value::Kind::Float:
    case Value::Kind::Double:
        return JsonValue(value.ToDouble());
    case Value::Kind::Text:
        return JsonValue(value.ToString());
    case Value::Kind::List:
        return ToJson(value.Items());
    case Value::Kind::Map:
        return ToJson(value.Entries());
    case Value::Kind::Null:
        // Null leaves the switch and becomes the empty JSON value.
        break;
    }
    return {};
}

JsonValue ToJson(const Dynamic& map) {
    JsonValue::Object members;
    for (const auto& [key, value] : map) {
        members.push_back({key, ToJson(value)});
    }
    return JsonValue(std::move(members));
}

JsonValue ToJson(const ValueList& list) {
    JsonValue::Array items;
    for (const Value& item : list) {
        items.push_back(ToJson(item));
    }
    return JsonValue(std::move(items));
}

Value ToLooseValue(const JsonValue& json) {
    if (const auto* flag = json.If<bool>()) {
        return *flag;
    }
    if (const auto* whole = json.If<std::int64_t>()) {
        // The narrowest fit decides the kind: 5 becomes an int, 3000000000 stays 64 bits wide.
        return std::in_range<int>(*whole) ? Value(static_cast<int>(*whole)) : Value(*whole);
    }
    if (const auto* real = json.If<double>()) {
        return *real;
    }
    if (const auto* text = json.If<std::string>()) {
        return *text;
    }
    if (const auto* items = json.If<JsonValue::Array>()) {
        ValueList list;
        for (const JsonValue& item : *items) {
            list.push_back(ToLooseValue(item));
        }
        return list;
    }
    // Only null and objects are left here. An object goes through the converter below, so its
    // member limit holds for nested objects too.
    return json.IsNull() ? Value() : Value(FromJson<Dynamic>(json));
}

} // namespace KW

void engine::JsonConverter<KW::Dynamic>::Read(JsonReader& reader, const JsonValue& json, KW::Dynamic& map) {
    // A loose map searches linearly, so filling a huge one would freeze the game.
    constexpr std::size_t MaxMembers = 1024;
    const auto* members = json.If<JsonValue::Object>();
    if (!members || members->size() > MaxMembers) {
        reader.Refuse(json, "a small object");
    }
    for (const auto& [name, value] : *members) {
        map.Set(name, KW::ToLooseValue(value));
    }
}
