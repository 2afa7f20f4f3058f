/*
 * Refreshes the button only while its bonus exists, and counts a missing bonus as 0 remaining.
 */
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusButton.h"

#include "Corvane/Model/Bonus.h"

void DailyBonusButton::Refresh() {
    if (Bonus::Find(BonusId)) {
        ShowRemaining();
    }
}

int DailyBonusButton::Remaining() const {
    const auto bonus = Bonus::Find(BonusId);
    return bonus ? bonus->Remaining() : 0;
}
