#pragma once

#include "Corvane/Util/Dynamic.h"

/// The tolerant conversions as free functions, for plain values (`ToInt(text)`) and for what may or may not be a map.
namespace KW::TypeExtensions {

// clang-format off
inline int ToInt(const Value& value) { return value.ToInt(); }
inline std::int64_t ToLong(const Value& value) { return value.ToLong(); }
inline float ToFloat(const Value& value) { return value.ToFloat(); }
inline double ToDouble(const Value& value) { return value.ToDouble(); }
inline bool ToBool(const Value& value) { return value.ToBool(); }
inline bool IsNumeric(const Value& value) { return value.IsNumeric(); }

inline const Dynamic& MapOf(const Dynamic& map) { return map; }
inline const Dynamic& MapOf(const Value& value) { return value.Entries(); }

int ToInt(const auto& map, std::string_view key) { return MapOf(map).ToInt(key); }
std::int64_t ToLong(const auto& map, std::string_view key) { return MapOf(map).ToLong(key); }
float ToFloat(const auto& map, std::string_view key) { return MapOf(map).ToFloat(key); }
double ToDouble(const auto& map, std::string_view key) { return MapOf(map).ToDouble(key); }
bool ToBool(const auto& map, std::string_view key) { return MapOf(map).ToBool(key); }
std::optional<std::string> ToString(const auto& map, std::string_view key) { return MapOf(map).ToString(key); }
const ValueList* ToList(const auto& map, std::string_view key) { return MapOf(map).ToList(key); }
std::vector<int> ToIntList(const auto& map, std::string_view key) { return MapOf(map).ToIntList(key); }
const Dynamic* ToDynamic(const auto& map, std::string_view key) { return MapOf(map).ToDynamic(key); }
Value ToObject(const auto& map, std::string_view key) { return MapOf(map)[key]; }
bool ContainsKey(const auto& map, std::string_view key) { return MapOf(map).ContainsKey(key); }
// clang-format on

} // namespace KW::TypeExtensions
