#pragma once

#include <stdexcept>

#include "Corvane/Util/Dynamic.h"

namespace KW {

/// The tolerant reader behind `Json::parse`. It also takes hexadecimal integers and comments between /** and **/.
class JsonParser {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit JsonParser(std::string_view raw) : _raw(raw) {}

    /// Reads the next value. Throws `Failure` where skipping cannot help.
    Value parseInternal(int depth = 0);

private:
    bool atEnd() const { return _pos >= _raw.size(); }
    bool test(std::string_view check) const { return _raw.substr(_pos).starts_with(check); }
    bool take(std::string_view word);
    void skipWhite();
    /// The next character that is not white space, left unread.
    char peek();

    Value parseList(int depth);
    Value parseMap(int depth);
    std::string parseString();
    char32_t parseCodeUnit();
    char32_t parseUnicodeEscape();
    Value parseNumber();

    std::string_view _raw;
    std::size_t _pos = 0;
};

} // namespace KW
