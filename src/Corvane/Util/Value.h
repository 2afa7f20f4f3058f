#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace KW {

class Dynamic;
class Value;
using ValueList = std::vector<Value>;

/// A loose value: nothing, a flag, a number, a text, a list or a map.
/// Texts, lists and maps are immutable and shared, so a copy is cheap and a value can never contain itself.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Long, Float, Double, Text, List, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    Value(float number) : _kind(Kind::Float), _real(number) {}
    Value(double number) : _kind(Kind::Double), _real(number) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueList items);
    Value(Dynamic map);

    template <std::integral T>
    Value(T number) : _kind(KindOf<T>()), _whole(static_cast<std::int64_t>(number)) {}

    template <class T>
        requires std::is_enum_v<T>
    Value(T enumerator) : Value(static_cast<int>(enumerator)) {}

    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    template <class T>
    Value(const std::vector<T>& items) : Value(ValueList(items.begin(), items.end())) {}

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsNumeric() const { return _kind >= Kind::Int && _kind <= Kind::Double; }

    /// The content, or null when the value is of another kind.
    const std::string* AsText() const { return As<std::string>(Kind::Text); }
    const ValueList* AsList() const { return As<ValueList>(Kind::List); }
    const Dynamic* AsDynamic() const { return As<Dynamic>(Kind::Map); }

    /// The content, or an empty one when the value is of another kind.
    const ValueList& Items() const;
    const Dynamic& Entries() const;

    /// A map's entry, and null for anything else, so look-ups chain: `message["table"]["lobby"]["id"]`.
    const Value& operator[](std::string_view key) const;

    /// The conversions never fail: what makes no sense as a number is 0. A 64-bit integer gives its low 32 bits.
    int ToInt() const { return _kind == Kind::Int ? static_cast<int>(_whole) : ConvertToInt(); }
    std::int64_t ToLong() const;
    float ToFloat() const;
    double ToDouble() const;
    /// True for "True" and "Yes" in any case, and for whatever `ToInt` does not make 0.
    bool ToBool() const;
    /// Digits, "True" or "False", or the text itself. Empty for null, lists and maps.
    std::string ToString() const;

    /// Whether both are copies of one text, list or map, rather than equal ones built apart.
    bool IsSameObject(const Value& other) const { return _object && _object == other._object; }

    /// Compares contents. Integers compare by value whatever their width, as they do on the wire.
    bool operator==(const Value& other) const;

private:
    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_same_v<T, bool>) {
            return Kind::Bool;
        }
        if (sizeof(T) > sizeof(int)) {
            return Kind::Long;
        }
        return std::is_same_v<T, unsigned> ? Kind::UInt : Kind::Int;
    }

    template <class T>
    const T* As(Kind kind) const {
        return _kind == kind ? static_cast<const T*>(_object.get()) : nullptr;
    }

    bool IsWhole() const { return _kind >= Kind::Int && _kind <= Kind::Long; }
    int ConvertToInt() const;

    Kind _kind = Kind::Null;
    union {
        std::int64_t _whole = 0;
        double _real;
    };
    std::shared_ptr<const void> _object;
};

} // namespace KW
