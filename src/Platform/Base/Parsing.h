#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

/// Taking texts apart, the same way in every locale. The views that come back point into the argument.
namespace engine {

/// The text without white space at either end.
std::string_view Trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// The decimal number that the whole text spells, white space around it allowed; nothing when it does not fit a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

/// The numbers of a text such as "100,250"; nothing when any piece is not one.
std::optional<std::vector<int>> ParseNumberList(std::string_view text);

} // namespace engine
