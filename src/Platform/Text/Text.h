#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The five kinds of variable that a format string can place.
using TextValue = std::variant<int32_t, int64_t, std::string, float, bool>;

/// The value as it reads without a formatter.
std::string PlainText(const TextValue& value);

/// Something for the player to read: an entry of a string table with its named variables, or a literal.
///
/// A table is `assets/strings/<Table>.json`, a flat map from entries to format strings. These hold placeholders:
///
///     {variable}                      the plain value
///     {variable:N0}  {variable:N1}    grouped, with that many decimals (F1: not grouped; D2: padded with zeros)
///     {variable:if(on|off)}           the first text for a true flag, a number but 0, or a text that is not empty
///     {variable:plural(a win|{variable} wins)}     for 1, and for the rest; of three texts the first is for 0
///     {variable:name(options)}        a formatter added to `Localization`
///     {{ and }}                       a brace
///
/// The value of a variable is never parsed. A missing table, entry or variable logs an error once.
class Text {
public:
    static constexpr std::string_view DefaultVariable = "variable";

    /// The empty text.
    Text() = default;
    /// "Settings.title" is the entry "title" of the table "Settings".
    explicit Text(std::string_view tableDotEntry);
    Text(std::string_view table, std::string_view entry);

    /// Shown as it stands: for what players and the server write.
    static Text Literal(std::string text);

    /// A copy that has the variable too.
    [[nodiscard]] Text With(std::string_view name, TextValue value) const;
    [[nodiscard]] Text With(TextValue value) const { return With(DefaultVariable, std::move(value)); }

    /// A copy that has these as "variable1", "variable2" and so on.
    [[nodiscard]] Text WithValues(const std::vector<TextValue>& values) const;
    /// The name of the numbered variable at `index`, counted from 0.
    static std::string NumberedVariable(size_t index);

    /// Adds or replaces a variable.
    void Set(std::string_view name, TextValue value);
    /// The variable, or null.
    const TextValue* Find(std::string_view name) const;

    /// Points at another entry and keeps the variables.
    void SetReference(std::string_view table, std::string_view entry);
    const std::string& Table() const { return _table; }
    const std::string& Entry() const { return _entry; }
    bool IsLiteral() const { return _table.empty() && _entry.empty(); }

    /// What the player reads.
    std::string Format() const;

    bool operator==(const Text&) const = default;

private:
    std::string _table;
    std::string _entry;
    std::string _literal;
    std::vector<std::pair<std::string, TextValue>> _variables;
};

} // namespace engine
