#pragma once

#include "Game/Scripts/StateMachine/StateBase.h"

class CardLayer;
class Seat;
class TableManager;
class UILayer;

/// A state of the table. The manager raises a hook for each thing that happens, and a state ignores those that it
/// does not override.
class GameStateBase : public StateBase {
public:
    Task<> Enter() override { return {}; }
    void OnUpdate() override {}
    Task<> Exit() override { return {}; }

    virtual void OnStandUp() {}
    /// The opponent has forfeited; their stand-up follows.
    virtual void OnRivalLeft() {}
    virtual void OnSitDown() {}
    virtual void OnPass() {}
    virtual void OnSetTurn() {}
    virtual void OnGameFinished() {}
    virtual void OnReady(bool /*isMe*/) {}
    virtual void OnGameStart() {}
    /// With the stock's new top card.
    virtual void OnPickFromDeck(int /*cardNo*/) {}
    virtual void OnPickFromThrow() {}
    virtual void OnThrowCard(int /*cardNo*/) {}
    /// The application is back after that many seconds away.
    virtual void OnFocus(float /*secondPassed*/) {}
    virtual void OnPause() {}
    virtual void OnUpdateLobby() {}

protected:
    enum class Phase { Waiting, Starting, Dealing, Turn, Melding, GameOver };

    // Available from the first entry on.
    TableManager& Gsm() const;
    UILayer& Ui() const;
    CardLayer& Cards() const;

    /// Switches every part of the display on or off, as the phase needs it.
    void SetUpHud(Phase phase) const;
    void OnBothSeats(void (Seat::*operation)()) const;
    /// The seats show the match score, or else their sitters' chips.
    void ShowScores(bool scores) const;
    void CancelDrag() const;
    /// Changes to the state of whoever is on turn.
    void BeginTurn() const;
    /// The opponent has gone in the middle of a hand: clears the table and waits for another.
    void AbandonHand() const;
    /// Lets a running animation make up for time away.
    static void CatchUp(Sequence sequence, float seconds);

private:
    void SetUpPanels(Phase phase) const;
    void SetUpButtons(Phase phase) const;
    void SetUpPiggy(Phase phase) const;
    void SetUpStatus(Phase phase) const;
};
