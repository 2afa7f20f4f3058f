#pragma once

#include <string>
#include <string_view>

#include "Corvane/Prelude.h"
#include "Platform/Data/PreferenceFile.h"

namespace KW {

/// The preferences file that earlier releases left in the data directory.
struct OldStorage {
    static constexpr std::string_view STORAGE_FILE = "corvanePrefs";

    /// Empty when the entry or the file is absent.
    static std::string Load(std::string_view id);
    static void Save(std::string_view id, std::string value);
    /// The entry stays, blank.
    static void Delete(std::string_view id) { Save(id, ""); }

    static PreferenceFile GetSharedPreferences();
};

} // namespace KW
