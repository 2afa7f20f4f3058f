#pragma once

#include <string>
#include <string_view>

namespace KW::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed one reads as `Replacement`.
char32_t TakeFirst(std::string_view& text);

/// What is not a character (half a surrogate pair, say) is written as `Replacement`.
void Append(std::string& text, char32_t character);

/// The bytes as well-formed text.
std::string Repaired(std::string_view bytes);

} // namespace KW::Utf8
