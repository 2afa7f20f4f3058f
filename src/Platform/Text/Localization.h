#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Text/Text.h"

namespace engine {

struct Culture;

/// One placeholder `{variable:name(options)}` on its way through a formatter.
struct FormattingInfo {
    const TextValue& value;
    std::string_view formatterName;
    std::string_view options;
    /// The text made so far; the formatter appends to it.
    std::string& output;
};

/// A way to write a variable, which format strings ask for by name.
class Formatter {
public:
    virtual ~Formatter() = default;
    virtual std::vector<std::string> DefaultNames() const = 0;
    /// False leaves the value to be written plainly.
    virtual bool TryEvaluateFormat(const FormattingInfo& info) const = 0;
};

/// The string tables, the formatters and the selected locale. Main thread only.
namespace Localization {

/// The entry's format string, or null. A table is read when it is first asked for.
const std::string* Find(std::string_view table, std::string_view entry);

/// Reads tables from this folder in place of `assets/strings`.
void SetTableDirectory(std::filesystem::path directory);

/// Makes the formatter known under each of its names.
void AddFormatter(std::shared_ptr<const Formatter> formatter);
const Formatter* FindFormatter(std::string_view name);

/// Selects the locale with this identifier ("en"). An unknown one gives false and changes nothing.
bool SelectLocale(std::string_view code);
const Culture& SelectedCulture();

/// Logs a fault in the texts, unless it has been logged before: labels are formatted again and again.
void ReportOnce(const std::string& fault);

} // namespace Localization
} // namespace engine
