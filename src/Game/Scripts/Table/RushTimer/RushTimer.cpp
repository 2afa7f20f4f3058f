/*
 * Runs a countdown as one tween of the share of time left, from 1 to 0, and derives the arrow, the
 * fire and the shaking from that share. Starting always goes through stopping first, so no
 * sequence of an earlier countdown lives on.
 */
#include "Game/Scripts/Table/RushTimer/RushTimer.h"

#include "Game/Scripts/Table/TableManager.h"

void RushTimer::Run(float time) {
    Stop();
    if (time <= 0) {
        return;
    }
    clock->SetLocalPosition(Vec3(0)).SetActive(true);
    shadow->SetActive(true);
    ShowShareLeft(1);
    const Tween countdown = Tween::Value(this, 1, 0, {time, Ease::Linear},
                                         [this](double left) { ShowShareLeft(static_cast<float>(left)); });
    _timerSequence = Sequence::Create(this).Chain(countdown).OnComplete(TableManager::RushTimeOver);
}

void RushTimer::Stop() {
    _timerSequence.Stop();
    _shakeSequence.Stop();
    for (const Ref<Node>& part : {clock, hurryClock, fireEffect, shadow}) {
        if (part) {
            part->SetActive(false);
        }
    }
}

void RushTimer::Refresh(float duration) {
    if (_timerSequence.IsAlive()) {
        const Sequence running = _timerSequence;
        // Progress is a share, so the seconds are divided by the length: 5 seconds on a 20 second
        // clock at 0.25 move it to 0.5.
        running.SetProgress(running.Progress() + duration / running.Duration());
    }
}

void RushTimer::ShowShareLeft(float share) {
    arrowPivot->SetLocalEuler({0, 0, share * 360});
    fireEffect->SetActive(share <= HurryPercentageLimit);
    hurryClock->SetActive(share <= HurryPercentageLimit);
    // This runs at each step of the countdown, so the check keeps one endless shake from being
    // started over and over.
    if (share <= ShakePercentageLimit && !_shakeSequence.IsAlive()) {
        _shakeSequence = Sequence::Create(this, Endless).Chain(Tween::ShakeLocalPosition(clock, clockShakeSettings));
    }
}
