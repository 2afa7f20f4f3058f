#pragma once

#include "Game/Scripts/Table/States/TurnStateBase.h"

/// Shows the opponent's moves, while the player may arrange the hand.
class OpponentTurnState : public TurnStateBase {
public:
    Task<> Enter() override;
    Task<> Exit() override;
    void OnSitDown() override;
    void OnPass() override;
    void OnPickFromDeck(int cardNo) override;
    void OnPickFromThrow() override;
    void OnThrowCard(int cardNo) override;
};
