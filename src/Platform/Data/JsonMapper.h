#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Data/JsonValue.h"

/// Reads and writes records as JSON. A record lists its JSON names once, beside its fields:
///
///     struct Player {
///         int Id = 0;
///         std::string Nick;
///
///         JsonFields JsonNames() { return {{"id", Id}, {"nick", Nick}, JsonAlias("name", Nick)}; }
///     };
///
/// A field is a flag, a number, an enumeration, a text, a `JsonValue`, a record, or an optional, shared pointer, vector
/// or map of those. Numbers, flags and texts convert into each other when the value allows it. Members are read in the
/// order of the text; a null leaves its field alone, and a null item is left out of its list.
namespace engine {

struct JsonSettings {
    /// A value that does not fit its field is logged and left out. Otherwise it ends the reading with a JsonError.
    bool skipBadValues = false;
    /// A member that the record lacks is a JsonError. Otherwise it is ignored.
    bool refuseUnknownMembers = false;
};

class JsonReader;

/// How a T is read and written. Specialise it for a type, or name another converter for one field with `JsonWith`.
template <class T>
struct JsonConverter;

/// One row of a record's table: a JSON name bound to a field.
struct JsonField {
    template <class T, class Converter = JsonConverter<T>>
    JsonField(std::string_view jsonName, T& target, Converter = {})
        : name(jsonName), field(&target), read(&Read<T, Converter>), write(&Write<T, Converter>) {}

    std::string_view name;
    void* field;
    void (*read)(JsonReader&, const JsonValue&, void*);
    /// Null for a name that is only read.
    JsonValue (*write)(const void*);

private:
    template <class T, class Converter>
    static void Read(JsonReader& reader, const JsonValue& json, void* target) {
        Converter::Read(reader, json, *static_cast<T*>(target));
    }
    template <class T, class Converter>
    static JsonValue Write(const void* source) {
        return Converter::Write(*static_cast<const T*>(source));
    }
};
using JsonFields = std::vector<JsonField>;

/// A second name for a field: read, never written.
template <class T>
JsonField JsonAlias(std::string_view name, T& field) {
    JsonField alias(name, field);
    alias.write = nullptr;
    return alias;
}

/// A field with a converter of its own.
template <class Converter, class T>
JsonField JsonWith(std::string_view name, T& field) {
    return {name, field, Converter()};
}

/// One reading in progress. All the work is here, out of line, so that the templates below stay trivial.
class JsonReader {
public:
    using ItemReader = void (*)(JsonReader&, const JsonValue& item, void* container);
    using EntryReader = void (*)(JsonReader&, const JsonValue& name, const JsonValue& value, void* container);

    explicit JsonReader(JsonSettings settings) : _settings(settings) {}

    void Read(const JsonValue& json, bool& flag) const;
    void Read(const JsonValue& json, std::int32_t& number) const;
    void Read(const JsonValue& json, std::uint32_t& number) const;
    void Read(const JsonValue& json, std::int64_t& number) const;
    void Read(const JsonValue& json, float& number) const;
    void Read(const JsonValue& json, double& number) const;
    void Read(const JsonValue& json, std::string& text) const;
    void ReadRecord(const JsonValue& json, const JsonFields& fields);
    void ReadItems(const JsonValue& json, ItemReader readItem, void* container);
    void ReadEntries(const JsonValue& json, EntryReader readEntry, void* container);

    /// Throws the JsonError that says where `json` stands and what was `expected` there.
    [[noreturn]] void Refuse(const JsonValue& json, std::string_view expected) const;

private:
    template <class Step>
    void Descend(std::string_view name, const Step& step);
    const JsonValue::Object& MembersOf(const JsonValue& json) const;

    JsonSettings _settings;
    std::string _path;
};

JsonValue WriteJsonRecord(const JsonFields& fields);

template <class T>
struct JsonConverter {
    static void Read(JsonReader& reader, const JsonValue& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            reader.Read(json, number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            reader.Read(json, value);
        } else if constexpr (std::is_same_v<T, JsonValue>) {
            value = json;
        } else {
            reader.ReadRecord(json, value.JsonNames());
        }
    }

    static JsonValue Write(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, JsonValue>) {
            return JsonValue(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return JsonValue(static_cast<double>(value));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return JsonValue(static_cast<std::int64_t>(value));
        } else {
            // One table serves both directions; writing only reads through it.
            return WriteJsonRecord(const_cast<T&>(value).JsonNames());
        }
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static void Read(JsonReader& reader, const JsonValue& json, std::optional<T>& field) {
        T value = field ? *field : T();
        JsonConverter<T>::Read(reader, json, value);
        field = std::move(value);
    }
    static JsonValue Write(const std::optional<T>& field) {
        return field ? JsonConverter<T>::Write(*field) : JsonValue();
    }
};

template <class T>
struct JsonConverter<std::shared_ptr<T>> {
    static void Read(JsonReader& reader, const JsonValue& json, std::shared_ptr<T>& field) {
        auto value = field ? field : std::make_shared<T>();
        JsonConverter<T>::Read(reader, json, *value);
        field = std::move(value);
    }
    static JsonValue Write(const std::shared_ptr<T>& field) {
        return field ? JsonConverter<T>::Write(*field) : JsonValue();
    }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static void Read(JsonReader& reader, const JsonValue& json, std::vector<T>& field) {
        std::vector<T> items;
        reader.ReadItems(json, &ReadItem, &items);
        field.swap(items);
    }
    static JsonValue Write(const std::vector<T>& field) {
        JsonValue::Array items;
        for (const T& item : field) {
            items.push_back(JsonConverter<T>::Write(item));
        }
        return JsonValue(std::move(items));
    }

private:
    static void ReadItem(JsonReader& reader, const JsonValue& json, void* items) {
        T item{};
        JsonConverter<T>::Read(reader, json, item);
        static_cast<std::vector<T>*>(items)->push_back(std::move(item));
    }
};

/// An object whose member names are texts or numbers. Reading merges into the map.
template <class K, class V>
struct JsonConverter<std::map<K, V>> {
    static void Read(JsonReader& reader, const JsonValue& json, std::map<K, V>& field) {
        reader.ReadEntries(json, &ReadEntry, &field);
    }
    static JsonValue Write(const std::map<K, V>& field) {
        JsonValue::Object members;
        for (const auto& [key, value] : field) {
            std::string name;
            JsonReader({}).Read(JsonConverter<K>::Write(key), name);
            members.push_back({std::move(name), JsonConverter<V>::Write(value)});
        }
        return JsonValue(std::move(members));
    }

private:
    static void ReadEntry(JsonReader& reader, const JsonValue& name, const JsonValue& json, void* map) {
        K key{};
        V value{};
        JsonConverter<K>::Read(reader, name, key);
        JsonConverter<V>::Read(reader, json, value);
        static_cast<std::map<K, V>*>(map)->insert_or_assign(std::move(key), std::move(value));
    }
};

/// For `JsonWith`: a text that is stored as null while it is empty.
struct EmptyAsNull : JsonConverter<std::string> {
    static JsonValue Write(const std::string& text) { return text.empty() ? JsonValue() : JsonValue(text); }
};

/// Overwrites the fields that `json` names and keeps the others.
template <class T>
void MergeJson(const JsonValue& json, T& target, JsonSettings settings = {}) {
    if (!json.IsNull()) {
        JsonReader reader(settings);
        JsonConverter<T>::Read(reader, json, target);
    }
}

template <class T>
T FromJson(const JsonValue& json, JsonSettings settings = {}) {
    T value{};
    MergeJson(json, value, settings);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, JsonSettings settings = {}) {
    return FromJson<T>(JsonValue::Parse(text), settings);
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonConverter<T>::Write(value).Dump();
}

} // namespace engine
