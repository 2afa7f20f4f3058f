#include "Platform/Text/FormatString.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "Platform/Text/Culture.h"
#include "Platform/Text/Localization.h"

namespace engine {
namespace {

constexpr size_t NotFound = std::string_view::npos;

/// The first `wanted` that is not inside a nested placeholder.
size_t FindUnnested(std::string_view text, char wanted) {
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (depth == 0 && text[at] == wanted) {
            return at;
        }
        depth += (text[at] == '{') - (text[at] == '}');
    }
    return NotFound;
}

std::vector<std::string_view> SplitChoices(std::string_view options) {
    std::vector<std::string_view> choices;
    for (size_t bar = FindUnnested(options, '|'); bar != NotFound; bar = FindUnnested(options, '|')) {
        choices.push_back(options.substr(0, bar));
        options.remove_prefix(bar + 1);
    }
    choices.push_back(options);
    return choices;
}

std::optional<int64_t> AsInteger(const TextValue& value) {
    if (const auto* narrow = std::get_if<int32_t>(&value)) {
        return *narrow;
    }
    if (const auto* wide = std::get_if<int64_t>(&value)) {
        return *wide;
    }
    return std::nullopt;
}

std::optional<double> AsNumber(const TextValue& value) {
    if (const auto* real = std::get_if<float>(&value)) {
        return *real;
    }
    return AsInteger(value);
}

std::string_view ChooseByTruth(const TextValue& value, std::string_view options) {
    const bool truth = std::visit([]<class Kind>(const Kind& held) { return held != Kind{}; }, value);
    auto choices = SplitChoices(options);
    choices.resize(2);
    return choices[truth ? 0 : 1];
}

std::string_view ChooseByCount(const TextValue& value, std::string_view options) {
    const auto choices = SplitChoices(options);
    const auto count = AsNumber(value);
    if (count == 0 && choices.size() > 2) {
        return choices.front();
    }
    return count == 1 && choices.size() > 1 ? choices[choices.size() - 2] : choices.back();
}

/// A pattern is one of the letters N, F and D, and perhaps a digit.
std::optional<std::string> ByNumberPattern(const TextValue& value, std::string_view pattern) {
    const bool hasDigit = pattern.size() == 2 && pattern[1] >= '0' && pattern[1] <= '9';
    if ((pattern.size() != 1 && !hasDigit) || std::string_view("NFD").find(pattern[0]) == NotFound) {
        return std::nullopt;
    }
    const auto number = AsNumber(value);
    const auto integer = AsInteger(value);
    const Culture& culture = Localization::SelectedCulture();
    const int digits = hasDigit ? pattern[1] - '0' : culture.defaultDecimals;
    if (number && pattern[0] == 'N') {
        return integer ? culture.Grouped(*integer, digits) : culture.Grouped(*number, digits);
    }
    if (number && pattern[0] == 'F') {
        return culture.Fixed(*number, digits);
    }
    return integer && hasDigit ? fmt::format("{:0{}}", *integer, digits) : PlainText(value);
}

void ReportFault(const Text& text, std::string_view fault, std::string_view subject) {
    Localization::ReportOnce(fmt::format("The text {}.{} {} \"{}\"", text.Table(), text.Entry(), fault, subject));
}

/// `call` is what follows a placeholder's colon: "N0", "short()" or "if(a|b)".
void AppendFormatted(std::string& output, const TextValue& value, std::string_view call, const Text& text) {
    const size_t open = call.ends_with(')') ? call.find('(') : NotFound;
    const std::string_view name = call.substr(0, open);
    const std::string_view options = open == NotFound ? "" : call.substr(open + 1, call.size() - open - 2);

    if (name == "if") {
        output += ExpandFormatString(ChooseByTruth(value, options), text);
    } else if (name == "plural") {
        output += ExpandFormatString(ChooseByCount(value, options), text);
    } else if (const auto number = ByNumberPattern(value, name)) {
        output += *number;
    } else if (const Formatter* formatter = Localization::FindFormatter(name)) {
        if (!formatter->TryEvaluateFormat({value, name, options, output})) {
            output += PlainText(value);
        }
    } else {
        ReportFault(text, "names the unknown formatter", name);
        output += PlainText(value);
    }
}

void AppendPlaceholder(std::string& output, std::string_view placeholder, const Text& text) {
    const size_t colon = placeholder.find(':');
    const std::string_view name = placeholder.substr(0, colon);
    const TextValue* value = text.Find(name);
    if (!value) {
        ReportFault(text, "lacks the variable", name);
    } else if (colon == NotFound) {
        output += PlainText(*value);
    } else {
        AppendFormatted(output, *value, placeholder.substr(colon + 1), text);
    }
}

} // namespace

std::string ExpandFormatString(std::string_view format, const Text& text) {
    std::string output;
    while (!format.empty()) {
        const bool escaped = format.starts_with("{{") || format.starts_with("}}");
        if (escaped || format.front() != '{') {
            output += format.front();
            format.remove_prefix(escaped ? 2 : 1);
            continue;
        }
        const size_t length = FindUnnested(format.substr(1), '}');
        if (length == NotFound) {
            ReportFault(text, "does not close the placeholder", format);
            return output.append(format);
        }
        AppendPlaceholder(output, format.substr(1, length), text);
        format.remove_prefix(length + 2);
    }
    return output;
}

} // namespace engine
