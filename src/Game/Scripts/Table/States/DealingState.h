#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

/// Plays the deal, then hands the turn to whoever starts.
class DealingState : public GameStateBase {
public:
    Task<> Enter() override;
    Task<> Exit() override;
    void OnStandUp() override { AbandonHand(); }
    void OnRivalLeft() override;
    void OnFocus(float secondPassed) override { CatchUp(_sequence, secondPassed); }

    // Cards that move before the deal has been shown, after a pause say, cannot be followed: a snapshot catches up.
    void OnPickFromDeck(int cardNo) override;
    void OnPickFromThrow() override;

private:
    Sequence _sequence;
};
