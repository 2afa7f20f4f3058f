/*
 * Takes texts apart without copying characters: `ParseNumberList` splits at commas and leaves each
 * piece to `ParseNumber`, which trims it with `Trimmed`.
 */
#include "Platform/Base/Parsing.h"

#include <algorithm>

namespace engine {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // In a text of white space alone the search gives `npos`, which `min` turns into the whole
    // length; on the next line `npos` + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::optional<std::vector<int>> ParseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        const auto number = ParseNumber<int>(piece);
        if (!number) {
            // One bad piece voids the whole list, so "1,,2", "1," and an empty text give nothing.
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace engine
