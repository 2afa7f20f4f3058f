#pragma once

#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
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
    /// The seat's clock, and what follows when it runs out.
    Task<> RunClock(CancellationToken token);
    /// Lets go of the cards: a move that set out now could reach the server after it has moved for the player.
    void OnTimeUp();
    /// Works out what the player may do now.
    void CardControl();
    void PickCard(int cardNo, bool isFromDeck);
    void ThrowCard(int cardNo);
    void OnHandDeadWoodChanged(int knockValue, int deadwoodValue) const;
    void ActionButtonClick(GameActionButtonType type);
    void OnTryToPickCard(Card& card);
    void OnTryToThrowCard(Card& card);
    void EndTurn() const;

    /// The player has drawn in this turn.
    bool _isPicked = false;
    bool _passSent = false;
    /// The clock on the player's seat has run out; nothing moves until the server's answer.
    bool _timeIsUp = false;
    /// What to say when the turn is over, when the server played it.
    GamePlayWarnings::TableWarning _notice = GamePlayWarnings::TableWarning::None;

    // What the player may do, as last worked out.
    /// The hand has room for a draw.
    bool _ableToPick = false;
    bool _pickFromDeck = false;
    /// Both have passed on the up-card, and it still lies alone on the pile.
    bool _lockedCardInThrow = false;
    bool _pickFromThrow = false;
    bool _throwCard = false;
    int _handCount = 0;
};
