/*
 * Parses JSON text into a tree of JsonValue and writes such a tree back as text. The library's
 * parser sends events to TreeBuilder, which holds the unfinished containers on a stack and moves
 * each into its parent when it closes; the outermost value ends up in `root`. Writing is a
 * recursive visit in which Dump and Writer call each other. Objects are plain sequences of
 * members, so the order of the text and repeated names survive both ways.
 */
#include "Platform/Data/JsonValue.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::json;

/// Builds the tree from the parser's events, and refuses a depth that walking the tree could not survive.
class TreeBuilder final : public Library::json_sax_t {
public:
    JsonValue root;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(JsonValue(flag)); }
    bool number_integer(std::int64_t number) override { return Add(JsonValue(number)); }
    // The parser reports whole numbers without a minus sign here. Up to 2^63 - 1 they stay whole;
    // larger ones become doubles and may lose their last digits.
    bool number_unsigned(std::uint64_t number) override {
        const bool fits = number <= std::numeric_limits<std::int64_t>::max();
        return Add(fits ? JsonValue(static_cast<std::int64_t>(number)) : JsonValue(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(JsonValue(number)); }
    bool string(std::string& text) override { return Add(JsonValue(std::move(text))); }
    bool binary(Library::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue(JsonValue::Object())); }
    bool key(std::string& name) override {
        // The member starts with a null value, which the next Add replaces through `back()`,
        // either at once for a scalar or when a nested container closes.
        _open.back().If<JsonValue::Object>()->push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonValue::Array())); }
    bool end_array() override { return Close(); }

    // The parser's own message quotes the text, which may hold a credential.
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        // Throwing leaves the parser directly, so Parse has no result to check.
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    bool Add(JsonValue value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (auto* items = _open.back().If<JsonValue::Array>()) {
            items->push_back(std::move(value));
        } else {
            _open.back().If<JsonValue::Object>()->back().value = std::move(value);
        }
        return true;
    }

    bool Open(JsonValue container) {
        // Tested before the push, so at most MaxDepth containers are open at once; "[[1]]" needs
        // two. This also bounds the recursion of Dump.
        if (_open.size() >= JsonValue::MaxDepth) {
            throw JsonError("JSON nested too deeply");
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, because Add takes the last open one
        // for the parent.
        JsonValue container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    // The innermost container is last. Empty means that the next finished value is the root.
    std::vector<JsonValue> _open;
};

// Writes on one line and leaves non-ASCII characters unescaped. Invalid UTF-8 is replaced by
// U+FFFD instead of throwing, and a number that is not finite comes out as null.
std::string DumpScalar(const Library& scalar) {
    return scalar.dump(-1, ' ', false, Library::error_handler_t::replace);
}

struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& scalar) const { return DumpScalar(scalar); }

    std::string operator()(const JsonValue::Array& items) const {
        std::string text;
        for (const JsonValue& item : items) {
            // Even an empty text dumps as two quotes, so `text` is empty only before the first
            // item.
            text += (text.empty() ? "" : ",") + item.Dump();
        }
        return '[' + text + ']';
    }

    std::string operator()(const JsonValue::Object& members) const {
        std::string text;
        for (const auto& [name, value] : members) {
            text += (text.empty() ? "" : ",") + DumpScalar(name) + ':' + value.Dump();
        }
        return '{' + text + '}';
    }
};

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool flag) : _value(flag) {}
JsonValue::JsonValue(std::int64_t number) : _value(number) {}
JsonValue::JsonValue(double number) : _value(number) {}
JsonValue::JsonValue(std::string text) : _value(std::move(text)) {}
// Without this overload a string literal would convert to bool rather than to std::string. `text`
// must not be null.
JsonValue::JsonValue(const char* text) : _value(std::string(text)) {}
JsonValue::JsonValue(Array items) : _value(std::move(items)) {}
JsonValue::JsonValue(Object members) : _value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(std::string_view text) {
    TreeBuilder builder;
    Library::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string JsonValue::Dump() const {
    return std::visit(Writer(), _value);
}

// The search does not stop at the first match, so the last of repeated names wins: {"a":1,"a":2}
// gives 2 for "a". A missing name, or a value that is no object, gives a shared null, so lookups
// can be chained without a test between them.
const JsonValue& JsonValue::operator[](std::string_view name) const {
    static const JsonValue absent;
    const JsonValue* found = &absent;
    if (const auto* members = If<Object>()) {
        for (const Member& member : *members) {
            if (member.name == name) {
                found = &member.value;
            }
        }
    }
    return *found;
}

} // namespace engine
