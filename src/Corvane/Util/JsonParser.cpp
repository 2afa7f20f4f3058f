#include "Corvane/Util/JsonParser.h"

#include <charconv>
#include <utility>

#include "Corvane/Util/Utf8.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"

namespace KW {
namespace {

constexpr int DeepestNesting = 128;
constexpr std::size_t ExcerptLength = 64;

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, 16);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

Value ParseDecimal(std::string_view text) {
    if (text.find('.') != text.npos) {
        const std::optional<double> real = engine::ParseNumber<double>(text);
        return real ? Value(static_cast<float>(*real)) : Value();
    }
    if (const std::optional<int> small = engine::ParseNumber<int>(text)) {
        return *small;
    }
    return engine::ParseNumber<std::int64_t>(text);
}

} // namespace

Value JsonParser::parseInternal(int depth) {
    if (depth > DeepestNesting) {
        throw Failure("it is nested too deeply");
    }
    while (!atEnd()) {
        const char first = peek();
        if (first == '-' || (first >= '0' && first <= '9')) {
            return parseNumber();
        }
        ++_pos;
        if (first == '"') {
            return parseString();
        }
        if (first == '[') {
            return parseList(depth);
        }
        if (first == '{') {
            return parseMap(depth);
        }
        if ((first == 't' && take("rue")) || (first == 'f' && take("alse"))) {
            return first == 't';
        }
        if (first == 'n' && take("ull")) {
            return {};
        }
        if (first != 't' && first != 'f' && first != 'n') {
            engine::Log::Warning("Invalid json at {} {}", _pos, atEnd() ? "EOF" : _raw.substr(_pos, ExcerptLength));
        }
    }
    return {};
}

bool JsonParser::take(std::string_view word) {
    const bool found = test(word);
    _pos += found ? word.size() : 0;
    return found;
}

void JsonParser::skipWhite() {
    for (;;) {
        _pos = std::min(_raw.find_first_not_of(" \t\n\r", _pos), _raw.size());
        if (!take("/**")) {
            return;
        }
        _pos = std::min(_raw.find("**/", _pos), _raw.size());
        if (!take("**/")) {
            engine::Log::Warning("Unclosed comment");
        }
    }
}

char JsonParser::peek() {
    skipWhite();
    if (atEnd()) {
        throw Failure("the text ends where more is expected");
    }
    return _raw[_pos];
}

Value JsonParser::parseList(int depth) {
    ValueList items;
    while (!atEnd()) {
        peek();
        if (take("]")) {
            break;
        }
        if (!take(",")) {
            items.push_back(parseInternal(depth + 1));
        }
    }
    return items;
}

Value JsonParser::parseMap(int depth) {
    Dynamic map;
    std::optional<std::string> key;
    while (!atEnd()) {
        const char next = peek();
        ++_pos;
        if (next == '}') {
            break;
        }
        if (next == '"') {
            key = parseString();
        } else if (next == ':') {
            Value value = parseInternal(depth + 1);
            if (key) {
                map.Set(*std::exchange(key, std::nullopt), std::move(value));
            }
        } else if (next != ',') {
            return {};
        }
    }
    return map;
}

std::string JsonParser::parseString() {
    constexpr std::string_view Escapes = "\"/\\bfnrt";
    constexpr std::string_view Meanings = "\"/\\\b\f\n\r\t";
    std::string text;
    while (!atEnd() && !take("\"")) {
        if (!take("\\")) {
            text += _raw[_pos++];
        } else if (take("u")) {
            Utf8::Append(text, parseUnicodeEscape());
        } else if (!atEnd()) {
            std::string_view rest = _raw.substr(_pos);
            if (const std::size_t escape = Escapes.find(rest.front()); escape != Escapes.npos) {
                text += Meanings[escape];
            }
            Utf8::TakeFirst(rest);
            _pos = _raw.size() - rest.size();
        }
    }
    return Utf8::Repaired(text);
}

char32_t JsonParser::parseCodeUnit() {
    constexpr std::size_t Digits = 4;
    const std::string_view digits = _raw.substr(_pos, Digits);
    const std::optional<std::uint32_t> unit = ParseHex(digits);
    if (digits.size() < Digits || !unit) {
        throw Failure("\\u needs four hexadecimal digits");
    }
    _pos += Digits;
    return *unit;
}

/// Two escapes in a row may be the halves of one character.
char32_t JsonParser::parseUnicodeEscape() {
    const char32_t high = parseCodeUnit();
    const std::size_t afterHigh = _pos;
    if ((high & 0xFC00) == 0xD800 && take("\\u")) {
        if (const char32_t low = parseCodeUnit(); (low & 0xFC00) == 0xDC00) {
            return 0x10000 + ((high & 0x3FF) << 10 | (low & 0x3FF));
        }
    }
    _pos = afterHigh;
    return high;
}

Value JsonParser::parseNumber() {
    const auto takeDigits = [this] {
        const std::size_t start = _pos;
        _pos = std::min(_raw.find_first_not_of("0123456789+-.ABCDEFabcdef", _pos), _raw.size());
        return _raw.substr(start, _pos - start);
    };

    std::string_view text = takeDigits();
    Value number;
    if (!take("x")) {
        number = ParseDecimal(text);
    } else {
        text = takeDigits();
        const std::optional<std::uint32_t> bits = ParseHex(text);
        number = bits ? Value(static_cast<int>(*bits)) : Value();
    }
    if (number.IsNull()) {
        engine::Log::Warning("Invalid number at {} -> {}", _pos - text.size(), text);
    }
    return number;
}

} // namespace KW
