#include "Corvane/Util/Json.h"

#include "Corvane/Util/JsonParser.h"
#include "Platform/Base/Log.h"

namespace KW {
namespace {

void Append(std::string& out, const Value& value) {
    const char* separator = "";
    if (const Dynamic* map = value.AsDynamic()) {
        out += '{';
        for (const auto& [key, entry] : *map) {
            out += separator + Json::quote(key) + ':';
            Append(out, entry);
            separator = ",";
        }
        out += '}';
    } else if (const ValueList* items = value.AsList()) {
        out += '[';
        for (const Value& item : *items) {
            out += separator;
            Append(out, item);
            separator = ",";
        }
        out += ']';
    } else if (const std::string* text = value.AsText()) {
        out += Json::quote(*text);
    } else if (value.IsNumeric()) {
        out += value.ToString();
    } else if (value.IsNull()) {
        out += "null";
    } else {
        out += value.ToBool() ? "true" : "false";
    }
}

} // namespace

std::string Json::stringify(const Value& value) {
    try {
        return internalStringify(value);
    } catch (const std::exception&) {
        return {};
    }
}

std::string Json::internalStringify(const Value& value) {
    std::string text;
    Append(text, value);
    return text;
}

std::string Json::quote(std::string_view text) {
    constexpr std::string_view Special = "\t\n\r\"\\";
    constexpr std::string_view Escapes = "tnr\"\\";
    std::string quoted = "\"";
    for (const char character : text) {
        if (const std::size_t special = Special.find(character); special != Special.npos) {
            quoted += '\\';
            quoted += Escapes[special];
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

Value Json::parse(std::string_view text) {
    try {
        return JsonParser(text).parseInternal();
    } catch (const JsonParser::Failure& failure) {
        engine::Log::Error("Cannot parse json: {}", failure.what());
        return {};
    }
}

} // namespace KW
