#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

enum class Options { SoundEffect = 1, GameRequest = 2, Vibration = 4, TableChat = 8, Music = 16, FriendRequest = 32 };

constexpr Options operator|(Options left, Options right) {
    return static_cast<Options>(static_cast<int>(left) | static_cast<int>(right));
}

enum class LoginType { None, Guest, Facebook, Apple };

/// The stored form of the settings.
struct SettingsModel {
    /// Every option on, and two bits that no option uses yet.
    int SettingsFlags = 255;
    std::optional<std::string> DeviceKey;
    KW::LoginType LoginType = KW::LoginType::None;
    std::optional<std::string> AppleUserId;
    std::optional<std::string> AppleIdentityToken;

    JsonFields JsonNames() {
        return {{"SettingsFlags", SettingsFlags},
                {"DeviceKey", DeviceKey},
                {"LoginType", LoginType},
                {"AppleUserId", AppleUserId},
                {"AppleIdentityToken", AppleIdentityToken}};
    }
};

/// The player's switches and what the next sign-in needs, kept encrypted in the preferences.
/// Setting a switch, a key or a credential saves at once; the login type waits for the facade's next save.
class SettingsManager {
public:
    static constexpr std::string_view StorageKey = "__corvane_storage__";
    static constexpr std::string_view OldStorageKey = "__devkey__";

    /// Loads the record. A damaged one gives the defaults, and stays stored until the next save.
    explicit SettingsManager(std::string aesKey);
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;
    ~SettingsManager();

    /// False when the record did not reach the disk.
    bool Save() const;

    /// Whether any of the options is on.
    static bool Get(Options option);
    /// Saves when that changes anything.
    static void Set(Options option, bool value);

    static LoginType LastLoginType() { return _settingsModel.LoginType; }
    static void SetLastLoginType(LoginType type) { _settingsModel.LoginType = type; }

    /// The key that the server assigned at the last sign-in.
    static std::optional<std::string> LastDeviceKey() { return GetStoredDeviceKey(); }
    static void SetLastDeviceKey(std::optional<std::string> key);
    /// The record's key; without one, an earlier release's key moves into the record.
    static std::optional<std::string> GetStoredDeviceKey();

    static std::optional<std::string> AppleUserId() { return _settingsModel.AppleUserId; }
    static void SetAppleUserId(std::optional<std::string> id);
    static std::optional<std::string> AppleIdentityToken() { return _settingsModel.AppleIdentityToken; }
    static void SetAppleIdentityToken(std::optional<std::string> token);

private:
    SettingsModel Load() const;
    static bool SaveInstance();

    static inline SettingsManager* _instance = nullptr;
    static inline SettingsModel _settingsModel;

    const std::string _aesKey;
};

} // namespace KW
