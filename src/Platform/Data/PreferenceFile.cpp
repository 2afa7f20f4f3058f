/*
 * Holds a map of named JSON values that is filled once from its file on construction, changed only
 * in memory, and written back whole by `Save`.
 */
#include "Platform/Data/PreferenceFile.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Data/JsonMapper.h"

namespace engine {

PreferenceFile::PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_path, ignored)) {
        return;
    }
    try {
        _values = FromJsonText<decltype(_values)>(Files::Read(_path).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("The preferences in {} are damaged ({}); going on without them", _path.string(), error.what());
        // Moved aside, the damaged text is not overwritten by the next `Save`. A rename that fails
        // is ignored, and the values stay empty either way.
        std::filesystem::rename(_path, _path.string() + ".damaged", ignored);
    }
}

const JsonValue& PreferenceFile::Get(std::string_view key) const {
    // Static, so that the reference handed out for an absent key outlives the call.
    static const JsonValue absent;
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? absent : found->second;
}

void PreferenceFile::Set(std::string_view key, JsonValue value) {
    _values[std::string(key)] = std::move(value);
}

void PreferenceFile::Delete(std::string_view key) {
    _values.erase(std::string(key));
}

bool PreferenceFile::Save() const {
    if (Files::MakePrivateDirectory(_path.parent_path()) && Files::WriteAtomically(_path, ToJsonText(_values))) {
        return true;
    }
    Log::Error("Cannot save the preferences to {}", _path.string());
    return false;
}

} // namespace engine
