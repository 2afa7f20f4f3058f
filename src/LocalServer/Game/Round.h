#pragma once

#include <array>
#include <optional>

#include "LocalServer/Game/Judge.h"
#include "LocalServer/Game/Move.h"
#include "LocalServer/Game/Random.h"
#include "LocalServer/Game/Rules.h"
#include "LocalServer/Game/StackedDeal.h"

namespace server {

/// The cards as they lie before the first move.
struct Deal {
    std::array<Cards, 2> hands;
    Card upCard = NoCard;
    /// The last card is drawn first.
    Cards stock;
    int starter = 0;

    /// Deals what `stacked` leaves open at random; its "player" sits at `playerSeat`.
    static Deal Shuffle(const Rules& rules, Random& random, const StackedDeal& stacked, int playerSeat);
};

/// One hand of gin rummy, from the deal to its end. It alone decides which moves are legal.
class Round {
public:
    /// A hand is void once a turn ends with no more than this in the stock.
    static constexpr int DeadStockSize = 2;

    Round(const Rules& rules, Deal deal);

    /// Makes the move if it is that seat's to make. An illegal one changes nothing.
    bool Play(int seat, Move move);
    bool IsLegal(int seat, Move move) const;
    /// Puts the hand in another order. False unless `order` holds the same cards.
    bool Reorder(int seat, const Cards& order);
    /// Ends the hand where it stands; the player to move must not be holding a drawn card.
    void CallTime();

    int Turn() const { return _turn; }
    const Cards& Hand(int seat) const { return _hands[seat]; }
    /// Bottom first.
    const Cards& Discards() const { return _discards; }
    int StockCount() const { return static_cast<int>(_stock.size()); }
    Card NextStockCard() const { return _stock.empty() ? NoCard : _stock.back(); }
    /// The top of the stock as `seat` may know it: only whoever draws next sees it, or the other would know what the
    /// drawer took.
    Card NextStockCardFor(int seat) const {
        return seat == (HasDrawn() ? Other(_turn) : _turn) ? NextStockCard() : NoCard;
    }
    /// The cards that the seat has openly taken from the pile and still holds.
    const Cards& Taken(int seat) const { return _taken[seat]; }
    bool HasDrawn() const { return _hands[_turn].size() > HandSize; }
    /// Bit 0 and bit 1: that seat has passed. Bit 2: the up-card has been taken.
    int PassFlags() const { return _passFlags; }

    const std::optional<HandResult>& Result() const { return _result; }
    /// The stock ran out before anyone finished.
    bool IsVoid() const { return !_result && !HasDrawn() && StockCount() <= DeadStockSize; }
    bool IsOver() const { return _result || IsVoid(); }

private:
    friend struct TableRecord;

    bool MayPass() const;
    void TakeTop(Cards& pile);

    int _knockLimit;
    std::array<Cards, 2> _hands;
    std::array<Cards, 2> _taken;
    Cards _stock;
    Cards _discards;
    int _turn;
    int _passFlags = 0;
    /// Taken from the pile in this turn, so it may not go straight back.
    Card _justTaken = NoCard;
    std::optional<HandResult> _result;
};

} // namespace server
