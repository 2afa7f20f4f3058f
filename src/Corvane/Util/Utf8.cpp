#include "Corvane/Util/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace KW::Utf8 {
namespace {

/// The smallest character that needs that many continuation bytes.
constexpr std::array<char32_t, 4> FirstWithTail{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const int tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3) {
        return Replacement;
    }
    char32_t code = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code >= FirstWithTail[tail] && IsCharacter(code) ? code : Replacement;
}

void Append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (!IsCharacter(character)) {
        character = Replacement;
    }
    int tail = 3;
    while (character < FirstWithTail[tail]) {
        --tail;
    }
    text += static_cast<char>(0xFF80u >> tail | character >> 6 * tail);
    while (tail-- > 0) {
        text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
}

std::string Repaired(std::string_view bytes) {
    if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; })) {
        return std::string(bytes);
    }
    std::string text;
    while (!bytes.empty()) {
        Append(text, TakeFirst(bytes));
    }
    return text;
}

} // namespace KW::Utf8
