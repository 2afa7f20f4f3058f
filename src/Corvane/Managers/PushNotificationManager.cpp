/*
 * Subscribes to the push topic or leaves it, following the device's notification setting. Init
 * starts the permission request without waiting for it and then reads the setting through
 * UpdateNotificationStatus, which VisitSettingsPage calls again once the player is back. The
 * request and the reading both write the shared NotificationEnabled.
 */
#include "Corvane/Managers/PushNotificationManager.h"

#include "Platform/Base/Log.h"
#include "Platform/Services/Services.h"

namespace KW {
namespace {

constexpr const char* Topic = "togglenotificationtype";
constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

// The system levels from which the device has these.
constexpr int SettingsLevel = 26;
constexpr int PermissionLevel = 33;

bool AskDevice() {
    // Below this level the device is not asked and the answer is false, so
    // UpdateNotificationStatus unsubscribes.
    if (Services::Notifications().SystemLevel() < SettingsLevel) {
        Log::Warning("AreNotificationsEnabled requires minimum Android 4.1 (API level 16)");
        return false;
    }
    try {
        const bool enabled = Services::Notifications().AreNotificationsEnabled();
        Log::Info("Push Notification result : {}", enabled ? "True" : "False");
        return enabled;
    } catch (const std::exception& failure) {
        Log::Error("Error check notification settings: {}", failure.what());
        // Passed on so that a setting that can't be read is not mistaken for one that is off: the
        // subscription then stays as it was.
        throw;
    }
}

} // namespace

Task<bool> PushNotificationManager::Init() {
    _instance->RequestPermission().Forget();
    try {
        UpdateNotificationStatus();
    } catch (const std::exception&) {
        // It has been logged, and the login must not stall on it.
        co_return false;
    }
    co_return true;
}

void PushNotificationManager::UpdateNotificationStatus() {
    if (IsPushNotificationEnabledInDeviceSettings()) {
        Services::Notifications().Subscribe(Topic);
    } else {
        Services::Notifications().Unsubscribe(Topic);
    }
}

bool PushNotificationManager::IsPushNotificationEnabledInDeviceSettings() {
    // When AskDevice throws, nothing is assigned and the last known answer remains.
    NotificationEnabled = AskDevice();
    return NotificationEnabled;
}

Task<> PushNotificationManager::RequestPermission() {
    NotificationService& device = Services::Notifications();
    // Level 32 has no such permission to ask for, so the player is asked from 33 on, and only
    // while it is not granted.
    if (device.SystemLevel() >= PermissionLevel && !device.HasPermission(Permission)) {
        NotificationEnabled = co_await device.RequestPermission(Permission);
        Log::Info("{} PermissionCallbacks_Permission{}", Permission, NotificationEnabled ? "Granted" : "Denied");
    }
}

Task<> PushNotificationManager::VisitSettingsPage() {
    if (Services::Notifications().SystemLevel() < SettingsLevel) {
        Log::Warning("OpenAndroidNotificationSettings requires minimum Android 8.0 (API level 26)");
        co_return;
    }
    try {
        co_await Services::Notifications().OpenSettingsPage();
    } catch (const std::exception& failure) {
        Log::Error("Error opening notification settings: {}", failure.what());
        co_return;
    }
    // A phone would pause the game for the page and the resume would do this; here the frames never stopped.
    UpdateNotificationStatus();
}

} // namespace KW
