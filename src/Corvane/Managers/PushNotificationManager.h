#pragma once

#include "Corvane/Managers/ServiceManager.h"

namespace KW {

/// Keeps the push topic's subscription in step with whether the player lets the game show notifications.
class PushNotificationManager : public ServiceManager<PushNotificationManager> {
public:
    /// The last known answer.
    static inline bool NotificationEnabled = false;

    PushNotificationManager() { _instance = this; }

    /// Does not wait for the player's permission. False when the device's setting cannot be read.
    static Task<bool> Init();
    /// These two log a failure of the device and pass it on.
    static void UpdateNotificationStatus();
    static bool IsPushNotificationEnabledInDeviceSettings();
    static void OpenDeviceSettingsPage() { _instance->VisitSettingsPage().Forget(); }
    /// The same; ends when the player is back from the page.
    static Task<> VisitDeviceSettingsPage() { return _instance->VisitSettingsPage(); }

private:
    Task<> RequestPermission();
    Task<> VisitSettingsPage();
};

} // namespace KW
