/*
 * Keeps the settings as one JSON record, encrypted, under a single preferences key. The model is
 * static and shared, while the AES key belongs to the manager, so the setters change memory at any
 * time but can store the change only while a manager exists. Constructing a manager replaces the
 * whole model with the loaded one.
 */
#include "Corvane/SettingsManager.h"

#include "Corvane/DeviceKey/OldStorage.h"
#include "Corvane/Util/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Data/Preferences.h"

namespace KW {

SettingsManager::SettingsManager(std::string aesKey) : _aesKey(std::move(aesKey)) {
    _instance = this;
    _settingsModel = Load();
}

SettingsManager::~SettingsManager() {
    // Destroying an older manager must not unregister a newer one that has taken its place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

SettingsModel SettingsManager::Load() const {
    const std::string stored = Preferences::GetString(StorageKey);
    if (stored.empty()) {
        return {};
    }
    try {
        return FromJsonText<SettingsModel>(Crypto::AES::DoDecrypt(stored, _aesKey));
    } catch (const std::exception& error) {
        Log::Warning("The stored settings are damaged ({}); using the defaults", error.what());
        return {};
    }
}

bool SettingsManager::Save() const {
    Preferences::SetString(StorageKey, Crypto::AES::DoEncrypt(ToJsonText(_settingsModel), _aesKey));
    return Preferences::Save();
}

bool SettingsManager::SaveInstance() {
    return _instance && _instance->Save();
}

bool SettingsManager::Get(Options option) {
    return (_settingsModel.SettingsFlags & static_cast<int>(option)) != 0;
}

void SettingsManager::Set(Options option, bool value) {
    if (Get(option) == value) {
        return;
    }
    if (value) {
        _settingsModel.SettingsFlags |= static_cast<int>(option);
    } else {
        // Clears only the option's own bits: from 255, switching Vibration (4) off leaves 251.
        _settingsModel.SettingsFlags &= ~static_cast<int>(option);
    }
    // A switch is the player's own choice, and a kill must not undo it.
    SaveInstance();
}

void SettingsManager::SetLastDeviceKey(std::optional<std::string> key) {
    _settingsModel.DeviceKey = std::move(key);
    SaveInstance();
}

std::optional<std::string> SettingsManager::GetStoredDeviceKey() {
    if (_settingsModel.DeviceKey && !_settingsModel.DeviceKey->empty()) {
        return _settingsModel.DeviceKey;
    }
    // A key in the preferences wins; the old storage is asked only when they have none.
    const std::string inPreferences = Preferences::GetString(OldStorageKey);
    const std::string oldKey = inPreferences.empty() ? OldStorage::Load(OldStorageKey) : inPreferences;
    if (oldKey.empty()) {
        return std::nullopt;
    }
    // The key is a guest's only way back to the account, so its source goes only once the record is on the disk.
    _settingsModel.DeviceKey = oldKey;
    // After a failed save, or without a manager, the old copy stays where it is. The model already
    // holds the key, so later calls return it from there.
    if (!SaveInstance()) {
        return oldKey;
    }
    // Only the source that supplied the key is cleared.
    if (inPreferences.empty()) {
        OldStorage::Delete(OldStorageKey);
    } else {
        Preferences::DeleteKey(OldStorageKey);
        Preferences::Save();
    }
    return oldKey;
}

void SettingsManager::SetAppleUserId(std::optional<std::string> id) {
    _settingsModel.AppleUserId = std::move(id);
    SaveInstance();
}

void SettingsManager::SetAppleIdentityToken(std::optional<std::string> token) {
    _settingsModel.AppleIdentityToken = std::move(token);
    SaveInstance();
}

} // namespace KW
