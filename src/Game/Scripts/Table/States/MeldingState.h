#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

/// The show at the end of a hand: the knock-out, both hands laid open, the points and the jackpot.
class MeldingState : public GameStateBase {
public:
    Task<> Enter() override;
    Task<> Exit() override;
    void OnFocus(float secondPassed) override { CatchUp(_sequence, secondPassed); }

private:
    Sequence BuildShow();
    void SetSeatsFollowCamera(bool follow) const;

    Sequence _sequence;
};
