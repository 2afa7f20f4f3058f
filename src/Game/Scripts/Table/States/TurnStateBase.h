#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

/// What the turns of the player and of the opponent have in common.
class TurnStateBase : public GameStateBase {
public:
    void OnUpdate() override;
    void OnStandUp() override { AbandonHand(); }
    void OnRivalLeft() override;
    void OnGameFinished() override;
    void OnFocus(float secondPassed) override;

protected:
    /// Sets up the display and lets the player arrange the hand. The first turn of a hand sorts it.
    void SetUpTurn() const;
    /// Both have passed on the up-card, and it still lies on top.
    bool IsUpCardLocked() const;

    // Moves that the server reports are shown in their order, however close together they come.
    /// Brings the moves before it to their end, then starts this one.
    void PlayDraw(const std::function<Sequence()>& draw);
    /// Starts once this turn's draw has been shown.
    void PlayDiscard(std::function<Sequence()> discard);
    bool IsShowingMoves() const;

private:
    void CompleteMoves() const;

    Sequence _draw;
};
