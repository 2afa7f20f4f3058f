#include "Corvane/Util/Value.h"

#include <fmt/format.h>

#include "Corvane/Util/Dynamic.h"
#include "Corvane/Util/Truncate.h"
#include "Platform/Base/Parsing.h"

namespace KW {
namespace {

template <class T>
T NumberIn(std::string_view text) {
    text = engine::Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    // The library would also read the words "nan" and "inf", which are just letters here.
    if (text.find_first_of("nN") != text.npos) {
        return 0;
    }
    return engine::ParseNumber<T>(text).value_or(0);
}

} // namespace

Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::Text), _object(std::make_shared<std::string>(std::move(text))) {}
Value::Value(ValueList items) : _kind(Kind::List), _object(std::make_shared<ValueList>(std::move(items))) {}
Value::Value(Dynamic map) : _kind(Kind::Map), _object(std::make_shared<Dynamic>(std::move(map))) {}

const ValueList& Value::Items() const {
    static const ValueList none;
    const ValueList* items = AsList();
    return items ? *items : none;
}

const Dynamic& Value::Entries() const {
    static const Dynamic none;
    const Dynamic* map = AsDynamic();
    return map ? *map : none;
}

const Value& Value::operator[](std::string_view key) const {
    return Entries()[key];
}

int Value::ConvertToInt() const {
    return IsWhole() ? static_cast<int>(_whole) : Truncate<int>(ToDouble());
}

std::int64_t Value::ToLong() const {
    if (IsWhole()) {
        return _whole;
    }
    return _kind == Kind::Float ? Truncate<std::int64_t>(_real) : NumberIn<std::int64_t>(ToString());
}

float Value::ToFloat() const {
    if (IsWhole()) {
        return static_cast<float>(_whole);
    }
    return _kind == Kind::Float ? static_cast<float>(_real) : NumberIn<float>(ToString());
}

double Value::ToDouble() const {
    if (IsWhole() || _kind == Kind::Bool) {
        return static_cast<double>(_whole);
    }
    return IsNumeric() ? _real : NumberIn<double>(ToString());
}

bool Value::ToBool() const {
    const std::string* text = AsText();
    if (text && (engine::EqualsIgnoringCase(*text, "True") || engine::EqualsIgnoringCase(*text, "Yes"))) {
        return true;
    }
    return ToInt() != 0;
}

std::string Value::ToString() const {
    switch (_kind) {
    case Kind::Bool:
        return _whole != 0 ? "True" : "False";
    case Kind::Int:
    case Kind::UInt:
    case Kind::Long:
        return fmt::to_string(_whole);
    case Kind::Float:
        return fmt::to_string(static_cast<float>(_real));
    case Kind::Double:
        return fmt::to_string(_real);
    case Kind::Text:
        return AsText() ? *AsText() : std::string();
    default:
        return {};
    }
}

bool Value::operator==(const Value& other) const {
    if (IsWhole() && other.IsWhole()) {
        return _whole == other._whole;
    }
    if (_kind != other._kind) {
        return false;
    }
    switch (_kind) {
    case Kind::Text:
        return ToString() == other.ToString();
    case Kind::List:
        return Items() == other.Items();
    case Kind::Map:
        return Entries() == other.Entries();
    default:
        return ToDouble() == other.ToDouble();
    }
}

} // namespace KW
