#pragma once

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "support/Journey.h"

/// A journey at the card table against the house, played by pointer. Each step that moves a card does it as a player
/// would: a tap or a drag on what is drawn.
class TableJourney : public Journey {
protected:
    /// The score that ends a match at a table that `SitDown` opens by its flags.
    static constexpr int TargetScore = 50;

    /// `flags` of a table that the player opens, or 0 to sit down by play now; `seat` is the player's on the server.
    void SitDown(int flags = 0, int seat = 0);
    /// A hand in which the player starts with two runs begun, and the house holds nothing that the up-card helps.
    static server::StackedDeal OpeningDeal();
    /// Until the table's state and the server agree that the player is on turn, and nothing moves any more.
    void WaitForMyTurn(double seconds = Patience);
    bool HandIsOver() const;
    /// Until the table is back after a sign-in, which never shows the lobby on the way. A hand already under way goes
    /// on without announcing its start again; `handOpens` is for one whose first move is still to come.
    void WaitForTheTableAgain(bool handOpens = false);
    /// Leaves the running match through the menu, and says yes to forfeiting it.
    void LeaveMidMatch();

    static CardLayer& Cards();
    static TableManager& Manager();
    server::TableView View() const;
    /// The numbers of the hand, from the left.
    static std::vector<int> Hand();
    static Card& HandCard(int number);

    // Moves.

    /// What the house's bot would do in the player's place, by pointer.
    void Play(const server::Move& move);
    void TapStock();
    /// Holds the stock's card longer than a tap, and lets it go over the table.
    void HoldStockAndLetGoOverTable();
    /// Drags the top discard into the hand, before the card at `index`.
    void TakeDiscard(int index = 0);
    void Discard(int number);
    /// Drags the card along the hand to that place.
    void MoveInHand(int number, int index);
    void TapActionButton();

    /// Plays the bot's choices until the hand is over, checking the table against the server at every turn.
    void PlayOutHand();
    /// Plays the match to its end: the first hand as dealt, the next from scores so close to the target that a hand or
    /// two ends it. Returns how many hands were played.
    int PlayOutMatch();
    /// The hand, the piles, the stock count and the scores are the server's.
    void ExpectAgreesWithServer();
    void ExpectScoresAgree(const server::TableView& view);

    // Points on the screen.

    /// Where a press reaches the card, once it lies still.
    Vec2 PointOf(const Card& card);
    /// The same for whichever card `card` gives at each frame.
    Vec2 StillPoint(const std::string& what, const std::function<const Card*()>& card);
    static Vec2 ScreenPointOf(const Node& node);
    /// Over the discard pile, well above the hand.
    static Vec2 OverDiscards();
};
