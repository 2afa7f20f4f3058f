/*
 * Checks that a vibration is logged while the player's option is on and that nothing is logged
 * once it is switched off.
 */
#include "Game/Scripts/Vibration/BrinVibration.h"

#include <gmock/gmock.h>

#include "Corvane/SettingsManager.h"
#include "Platform/Services/EventLog.h"

TEST(BrinVibration, FollowsItsOption) {
    BrinVibration::Vibrate();
    KW::SettingsManager::Set(KW::Options::Vibration, false);
    BrinVibration::Vibrate();

    EXPECT_THAT(engine::EventLog::Recent(), testing::ElementsAre(engine::EventLog::Entry{"vibration", "vibrate"}));
}
