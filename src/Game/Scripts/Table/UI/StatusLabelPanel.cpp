/*
 * Shows the waiting line or the countdown, or hides the panel, and lets a tween run the number
 * down.
 */
#include "Game/Scripts/Table/UI/StatusLabelPanel.h"

void StatusLabelPanel::Refresh(int index, float rem) {
    loaderObject->SetActive(false);
    GetNode().SetActive(index != Hidden);
    waitingLabelObject->SetActive(index == Waiting);
    countDownLabelObject->SetActive(index == Countdown);
    if (index == Countdown) {
        CountDown(rem);
    }
}

void StatusLabelPanel::CountDown(float rem) {
    const float seconds = std::max(rem, 0.0f);
    const auto show = [this](double left) { countDownLocale->Set(static_cast<int>(left)); };
    show(seconds);
    _tween.Stop();
    // The duration equals the starting value, so the number falls by one a second; the cast drops
    // fractions, so 3.7 starts as 3.
    _tween = Tween::Value(this, seconds, 0, {seconds, Ease::Linear}, show);
}
