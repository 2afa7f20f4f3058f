#pragma once

#include "Corvane/R.h"
#include "Corvane/Util/Dynamic.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

JsonValue ToJson(const Value& value);
JsonValue ToJson(const Dynamic& map);
JsonValue ToJson(const ValueList& list);
Value ToLooseValue(const JsonValue& json);

/// Reads a message into a record by the record's JSON names. A value that does not fit is logged and left out.
template <class T>
T ToModel(const Dynamic& map) {
    return FromJson<T>(ToJson(map), R::DefaultJsonSerializerSettings());
}

} // namespace KW

/// Lets an answer, or a field of a record, be a loose map.
template <>
struct engine::JsonConverter<KW::Dynamic> {
    static void Read(JsonReader& reader, const JsonValue& json, KW::Dynamic& map);
    static JsonValue Write(const KW::Dynamic& map) { return KW::ToJson(map); }
};
