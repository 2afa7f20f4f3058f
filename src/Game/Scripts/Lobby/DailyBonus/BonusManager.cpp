/*
 * Routes a bonus id to the widgets that show that bonus: the time bonus refreshes two buttons and
 * the dialog, the ad bonus one button, and other ids do nothing.
 */
#include "Game/Scripts/Lobby/DailyBonus/BonusManager.h"

#include "Game/Scripts/Lobby/AdBonus/AdBonusButton.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusButton.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"

void BonusManager::OnUpdateBonus(std::string_view id) {
    const auto refresh = [](const auto& widget) {
        if (widget) {
            widget->Refresh();
        }
    };
    if (id == DailyBonusButton::BonusId) {
        refresh(dailyBonusButton);
        refresh(dailyBonusTutorialButton);
        refresh(dailyBonusManager);
    } else if (id == AdBonusButton::BonusId) {
        refresh(adBonusButton);
    }
}
