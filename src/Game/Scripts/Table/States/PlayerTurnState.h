#pragma once

#include "Game/Scripts/Table/States/TurnStateBase.h"

class Card;
enum class GameActionButtonType;

/// The player's turn: decides which cards may move, sends the moves, and says why one is refused. It ends when the
/// server hands the turn over.
class PlayerTurnState : public TurnStateBase {
public:
    Task<> Enter() override;
    Task<> Exit() override;
    void OnPass() override;
    void OnSetTurn() override { EndTurn(); }

    // The server draws and discards for a player whose time has run out.
    void OnPickFromDeck(int cardNo) override;
    void OnThrowCard(int cardNo) override;

private:
    void Listen();
    Task<> CardControlAfterMoves(CancellationToken token);
    /// Works out what the player may do now.
    void CardControl();
    void PickCard(int cardNo, bool isFromDeck);
    void ThrowCard(int cardNo);
    void OnHandDeadWoodChanged(int knockValue, int deadwoodValue) const;
    void ActionButtonClick(GameActionButtonType type) const;
    void OnTryToPickCard(Card& card);
    void OnTryToThrowCard(Card& card);
    void EndTurn() const;

    /// The player has drawn in this turn.
    bool _isPicked = false;
    bool _pickFromDeck = false;
    /// When the permissions were last worked out.
    int _handCount = 0;
};
