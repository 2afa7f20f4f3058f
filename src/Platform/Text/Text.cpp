/*
 * Holds a reference to a table entry, or a literal, together with its variables, and turns them
 * into a string on request. Format looks the entry up anew at each call, so a text keeps no
 * pointer into the tables.
 */
#include "Platform/Text/Text.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Text/FormatString.h"
#include "Platform/Text/Localization.h"

namespace engine {

std::string PlainText(const TextValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

Text::Text(std::string_view tableDotEntry) {
    // Only the first dot splits: "Settings.title.long" is the entry "title.long" of "Settings".
    // Without a dot the whole string becomes the entry.
    const size_t dot = tableDotEntry.find('.');
    if (dot == std::string_view::npos) {
        _entry = tableDotEntry;
    } else {
        SetReference(tableDotEntry.substr(0, dot), tableDotEntry.substr(dot + 1));
    }
}

Text::Text(std::string_view table, std::string_view entry) : _table(table), _entry(entry) {}

Text Text::Literal(std::string text) {
    // Table and entry stay empty, which is what IsLiteral tests.
    Text literal;
    literal._literal = std::move(text);
    return literal;
}

Text Text::With(std::string_view name, TextValue value) const {
    Text copy = *this;
    copy.Set(name, std::move(value));
    return copy;
}

Text Text::WithValues(const std::vector<TextValue>& values) const {
    Text copy = *this;
    for (size_t index = 0; index < values.size(); ++index) {
        copy.Set(NumberedVariable(index), values[index]);
    }
    return copy;
}

std::string Text::NumberedVariable(size_t index) {
    return fmt::format("{}{}", DefaultVariable, index + 1);
}

// A replaced variable keeps its place and a new one goes last. Equality compares the list in
// order, so the same variables first set in another order make an unequal text. Adding one may
// also move the list and invalidate pointers from Find.
void Text::Set(std::string_view name, TextValue value) {
    for (auto& [known, held] : _variables) {
        if (known == name) {
            held = std::move(value);
            return;
        }
    }
    _variables.emplace_back(name, std::move(value));
}

const TextValue* Text::Find(std::string_view name) const {
    for (const auto& [known, held] : _variables) {
        if (known == name) {
            return &held;
        }
    }
    return nullptr;
}

void Text::SetReference(std::string_view table, std::string_view entry) {
    _table = table;
    _entry = entry;
    // A leftover literal would never be shown, but would make two equal references compare as
    // different.
    _literal.clear();
}

std::string Text::Format() const {
    if (IsLiteral()) {
        return _literal;
    }
    const std::string* format = Localization::Find(_table, _entry);
    if (!format) {
        std::string key = fmt::format("{}.{}", _table, _entry);
        Localization::ReportOnce("No string table entry " + key);
        return key;
    }
    return ExpandFormatString(*format, *this);
}

} // namespace engine
