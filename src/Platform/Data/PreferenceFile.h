#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Platform/Data/JsonValue.h"

namespace engine {

/// Named values in one JSON file. A damaged file is logged, set aside as "<name>.damaged", and reads as empty.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path);

    /// Null when the key is absent.
    const JsonValue& Get(std::string_view key) const;
    void Set(std::string_view key, JsonValue value);
    void Delete(std::string_view key);
    void Clear() { _values.clear(); }

    /// A kill during the save leaves the old or the new file, whole. False, and logged, when it cannot be written.
    bool Save() const;

private:
    std::filesystem::path _path;
    std::map<std::string, JsonValue> _values;
};

} // namespace engine
