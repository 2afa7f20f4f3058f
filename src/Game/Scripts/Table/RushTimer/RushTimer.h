#pragma once

#include "Game/Prelude.h"

/// The clock of a rush table. It catches fire as the hand's time runs out, and at zero it tells the table manager.
class RushTimer : public Component {
public:
    // Shares of the time that are left when the clock catches fire, and when it starts shaking.
    static constexpr float HurryPercentageLimit = 0.3f;
    static constexpr float ShakePercentageLimit = 0.1f;
    /// The clock is this many seconds ahead of the server's, so that it runs out before the hand is reported ended.
    static constexpr float RushTimeOffset = 0.2f;

    Ref<Node> clock;
    Ref<Node> hurryClock;
    Ref<Node> fireEffect;
    Ref<Node> shadow;
    Ref<Node> arrowPivot;
    ShakeSettings clockShakeSettings;

    /// With no time left the clock stays hidden.
    void Run(float time);
    void Stop();
    /// Moves a running clock that many seconds forward.
    void Refresh(float duration);
    void CompleteRushTimer() const { _timerSequence.Complete(); }

private:
    void OnCreate() override { Stop(); }
    void ShowShareLeft(float share);

    Sequence _timerSequence;
    Sequence _shakeSequence;
};
