/*
 * Passes values and table entries on to the label beside it. The label's own variable decides the
 * type of a new value, and the value decides only where the label has no such variable. The label
 * is looked up on every call, so none is kept here.
 */
#include "Game/Scripts/Util/Locale.h"

#include <stdexcept>

#include "Platform/UI/Label.h"

namespace {

/// A variable of the kind that suits the value.
TextValue KindFor(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return false;
    case Value::Kind::Int:
        return int32_t{};
    case Value::Kind::UInt:
    // The upper half of the unsigned range does not fit 32 bits, so it shares the 64-bit kind.
    case Value::Kind::Long:
        return int64_t{};
    case Value::Kind::Float:
    case Value::Kind::Double:
        return float{};
    default:
        return std::string();
    }
}

/// Visits a variable, and gives the value as one of the same kind.
struct Conversion {
    // Only the type of the visited variable matters, its content is ignored. An `int32_t` variable
    // takes `ToInt()` even from a text.
    const Value& value;

    TextValue operator()(int32_t) const { return value.ToInt(); }
    TextValue operator()(int64_t) const { return value.ToLong(); }
    TextValue operator()(const std::string&) const { return value.ToString(); }
    TextValue operator()(float) const { return value.ToFloat(); }
    TextValue operator()(bool) const { return value.ToBool(); }
};

} // namespace

void Locale::Set(const Value& value, std::string_view key) {
    Label& label = GetLabel();
    const TextValue* declared = label.GetText().Find(key);
    label.SetVariable(key, std::visit(Conversion{value}, declared ? *declared : KindFor(value)));
}

void Locale::SetValues(const std::vector<Value>& values) {
    for (size_t index = 0; index < values.size(); ++index) {
        // A skipped null still uses up its number: 3, null, 5 sets the first and the third
        // variable.
        if (!values[index].IsNull()) {
            Set(values[index], Text::NumberedVariable(index));
        }
    }
}

void Locale::SetReference(std::string_view tableKey) {
    const std::string table = GetLabel().GetText().Table();
    SetReferenceWithTable(table, tableKey);
}

void Locale::SetReferenceWithTable(std::string_view table, std::string_view tableKey) {
    GetLabel().SetReference(table, tableKey);
}

Label& Locale::GetLabel() const {
    Label* label = GetNode().Get<Label>();
    if (!label) {
        throw std::logic_error("A Locale needs a Label on its node " + GetNode().Name());
    }
    return *label;
}
