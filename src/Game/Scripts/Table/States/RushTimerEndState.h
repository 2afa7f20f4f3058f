#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

/// The rush clock has run out. The table takes no more moves, and waits for the server to end the hand.
class RushTimerEndState : public GameStateBase {
public:
    Task<> Enter() override;
    Task<> Exit() override;
    void OnStandUp() override { AbandonHand(); }
    void OnRivalLeft() override;
    void OnGameFinished() override;
    void OnThrowCard(int cardNo) override;

private:
    Task<> CheckAfterThrows(CancellationToken token);

    /// The discards that were still reported.
    Sequence _rushTimeEndSequence;
};
