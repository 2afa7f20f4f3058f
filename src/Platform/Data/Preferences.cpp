/*
 * Puts typed access in front of a single `PreferenceFile`, which every function reaches through
 * `Store`, so the first call of any kind reads the file.
 */
#include "Platform/Data/Preferences.h"

#include <optional>
#include <utility>

#include "Platform/Core/Application.h"
#include "Platform/Data/PreferenceFile.h"

namespace engine::Preferences {
namespace {

std::optional<PreferenceFile> openFile;
std::filesystem::path openDirectory;

/// The file of the current data directory, read on first use.
PreferenceFile& Store() {
    // A changed data directory also replaces the open file, and changes not yet saved to the
    // former one are dropped.
    if (!openFile || openDirectory != Application::DataDirectory()) {
        openDirectory = Application::DataDirectory();
        openFile.emplace(openDirectory / "preferences.json");
    }
    return *openFile;
}

} // namespace

bool HasKey(std::string_view key) {
    return !Store().Get(key).IsNull();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Store().Get(key).If<std::string>();
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* number = Store().Get(key).If<std::int64_t>();
    // A number outside the range of int gives the fallback instead of being cut: with a 32-bit
    // int, 3000000000 does.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, JsonValue(std::string(value)));
}

void SetInt(std::string_view key, int value) {
    // The exact type picks the constructor; a plain int would be ambiguous between bool,
    // std::int64_t and double.
    Store().Set(key, JsonValue(std::int64_t{value}));
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void DeleteAll() {
    Store().Clear();
}

bool Save() {
    return Store().Save();
}

void Reload() {
    openFile.reset();
}

} // namespace engine::Preferences
