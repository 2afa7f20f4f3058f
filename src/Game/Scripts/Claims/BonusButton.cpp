/*
 * Shows the wait for a bonus and refreshes the button when the remaining seconds change.
 */
#include "Game/Scripts/Claims/BonusButton.h"

#include <algorithm>

#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Button.h"

namespace {

/// The label has no place for days.
constexpr int LongestShownWait = 24 * 60 * 60 - 1;

} // namespace

bool BonusButton::ShowRemaining() {
    // Kept uncapped, since OnFrame compares it with Remaining(): a capped value would differ on
    // every frame of a longer wait.
    _shownSeconds = Remaining();
    const bool due = _shownSeconds <= 0;
    ready->SetActive(due);
    button->SetInteractable(due);
    remLabel->GetNode().SetActive(!due);
    remLabel->Set(std::min(_shownSeconds, LongestShownWait));
    return due;
}

void BonusButton::OnFrame() {
    if (_shownSeconds > 0 && Remaining() != _shownSeconds) {
        Refresh();
    }
}
