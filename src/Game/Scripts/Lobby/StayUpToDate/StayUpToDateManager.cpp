#include "Game/Scripts/Lobby/StayUpToDate/StayUpToDateManager.h"

#include "Corvane/Managers/PushNotificationManager.h"

void StayUpToDateManager::Enable() {
    PushNotificationManager::OpenDeviceSettingsPage();
    Close();
}
