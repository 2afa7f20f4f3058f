#pragma once

#include "Game/Prelude.h"
#include "Game/Scripts/Util/Locale.h"

/// The line that says what the table is waiting for: an opponent, or the end of a countdown.
class StatusLabelPanel : public Component {
public:
    static constexpr int Hidden = -1;
    static constexpr int Waiting = 0;
    static constexpr int Countdown = 1;

    Ref<Node> countDownLabelObject;
    Ref<Node> waitingLabelObject;
    Ref<Node> loaderObject;
    Ref<Locale> countDownLocale;

    /// `rem` is the seconds of a countdown.
    void Refresh(int index, float rem);
    void CountDown(float rem);

private:
    void OnCreate() override { Refresh(Hidden, 0); }

    Tween _tween;
};
