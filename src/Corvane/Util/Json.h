#pragma once

#include "Corvane/Util/Dynamic.h"

namespace KW {

/// Loose values as JSON text and back.
class Json {
public:
    /// Compact: no white space anywhere.
    static std::string stringify(const Value& value);
    static std::string internalStringify(const Value& value);
    /// Escapes tab, line feed, carriage return, the quote and the backslash, and nothing else.
    static std::string quote(std::string_view text);

    /// The text's first value. Tolerant: what it does not understand is logged and skipped, and a failure gives null.
    static Value parse(std::string_view text);

    /// The same when it is a T (`Dynamic`, `ValueList` or `std::string`).
    template <class T>
    static std::optional<T> parse(std::string_view text) {
        const Value value = parse(text);
        const T* content = nullptr;
        if constexpr (std::is_same_v<T, Dynamic>) {
            content = value.AsDynamic();
        } else if constexpr (std::is_same_v<T, ValueList>) {
            content = value.AsList();
        } else {
            content = value.AsText();
        }
        return content ? std::optional<T>(*content) : std::nullopt;
    }
};

} // namespace KW
