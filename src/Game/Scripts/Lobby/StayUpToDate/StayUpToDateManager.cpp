/*
 * Sends the player to the device's settings and closes the dialog only when that visit has
 * finished, while Enable itself returns at once.
 */
#include "Game/Scripts/Lobby/StayUpToDate/StayUpToDateManager.h"

#include "Corvane/Managers/PushNotificationManager.h"

void StayUpToDateManager::Enable() {
    CloseAfterSettings().Forget();
}

Task<> StayUpToDateManager::CloseAfterSettings() {
    co_await PushNotificationManager::VisitDeviceSettingsPage();
    Close();
}
