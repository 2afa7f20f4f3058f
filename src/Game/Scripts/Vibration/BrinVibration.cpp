/*
 * Looks the option up on every call and keeps no copy.
 */
#include "Game/Scripts/Vibration/BrinVibration.h"

#include "Corvane/SettingsManager.h"
#include "Platform/Services/Vibration.h"

void BrinVibration::Vibrate() {
    if (KW::SettingsManager::Get(KW::Options::Vibration)) {
        engine::Vibration::Vibrate();
    }
}
