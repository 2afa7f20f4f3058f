#include "Corvane/DeviceKey/OldStorage.h"

#include "Platform/Core/Application.h"

namespace KW {

std::string OldStorage::Load(std::string_view id) {
    const PreferenceFile file = GetSharedPreferences();
    const auto* text = file.Get(id).If<std::string>();
    return text ? *text : "";
}

void OldStorage::Save(std::string_view id, std::string value) {
    PreferenceFile file = GetSharedPreferences();
    file.Set(id, JsonValue(std::move(value)));
    file.Save();
}

PreferenceFile OldStorage::GetSharedPreferences() {
    return PreferenceFile(Application::DataDirectory() / STORAGE_FILE);
}

} // namespace KW
