#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A text is not JSON, or a value does not fit the field that it is meant for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON tree. Objects keep their members in the order of the text, repeated names included.
class JsonValue {
public:
    struct Member;
    using Array = std::vector<JsonValue>;
    using Object = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    /// Null.
    JsonValue();
    explicit JsonValue(bool flag);
    explicit JsonValue(std::int64_t number);
    explicit JsonValue(double number);
    explicit JsonValue(std::string text);
    explicit JsonValue(const char* text);
    explicit JsonValue(Array items);
    explicit JsonValue(Object members);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    /// Throws JsonError when the text is not JSON or nests deeper than `MaxDepth`.
    static JsonValue Parse(std::string_view text);

    /// Compact text. Bytes that are not UTF-8 become replacement characters.
    std::string Dump() const;

    bool IsNull() const { return _value.index() == 0; }

    /// The content when it is a T (bool, std::int64_t, double, std::string, Array or Object), else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&_value);
    }

    /// The last member of that name; null when there is none or this is no object.
    const JsonValue& operator[](std::string_view name) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;
};

} // namespace engine
