/*
 * Deals the cards and enforces the rules of a hand. Shuffle builds a deal, random or partly
 * stacked, and the Round takes it over. Play then carries out a move only if IsLegal allows it,
 * moving cards between stock, discards and hands until a finish or CallTime sets the result.
 */
#include "LocalServer/Game/Round.h"

#include <numeric>

namespace server {
namespace {

// The low two bits of `_passFlags` note which seats have passed, so 3 means both; the next bit
// notes that a card was taken from the discards.
constexpr int BothPassed = 3;
constexpr int UpCardTaken = 4;
constexpr int JokerCount = 2;

/// Takes the wanted cards out of the deck, skipping any that it lacks.
Cards Extract(Cards& deck, const Cards& wanted, std::size_t most) {
    Cards cards;
    for (const Card card : wanted) {
        if (cards.size() < most && Remove(deck, card)) {
            cards.push_back(card);
        }
    }
    return cards;
}

void Fill(Cards& cards, Cards& deck, std::size_t size) {
    while (cards.size() < size) {
        cards.push_back(deck.back());
        deck.pop_back();
    }
}

} // namespace

Deal Deal::Shuffle(const Rules& rules, Random& random, const StackedDeal& stacked, int playerSeat) {
    Cards deck(Joker);
    std::iota(deck.begin(), deck.end(), 0);
    deck.insert(deck.end(), rules.Has(Rules::Jokers) ? JokerCount : 0, Joker);
    random.Shuffle(deck);
    // 52 - 20 - 1 = 31 cards, or 33 with the jokers.
    const std::size_t stockSize = deck.size() - 2 * HandSize - 1;

    Deal deal{.starter = stacked.playerStarts ? playerSeat : Other(playerSeat)};
    // All stacked cards leave the deck before any Fill, or a random draw could use one up. A card
    // wanted in two places goes to the first that asks.
    deal.hands[playerSeat] = Extract(deck, stacked.player, HandSize);
    deal.hands[Other(playerSeat)] = Extract(deck, stacked.opponent, HandSize);
    Cards up = Extract(deck, {stacked.upCard}, 1);
    deal.stock = Extract(deck, stacked.stock, stockSize);

    Fill(deal.hands[0], deck, HandSize);
    Fill(deal.hands[1], deck, HandSize);
    Fill(up, deck, 1);
    Fill(deal.stock, deck, stockSize);
    if (stacked.stockSize > 0) {
        // Cuts from the end, so it must come before the reversal, while the stacked cards are
        // still in front.
        deal.stock.resize(std::clamp<std::size_t>(stacked.stockSize, Round::DeadStockSize + 1, stockSize));
    }
    // Piles are drawn from the back, so the first card of the stacked stock now comes up first.
    std::ranges::reverse(deal.stock);
    deal.upCard = up.front();
    return deal;
}

Round::Round(const Rules& rules, Deal deal)
    : _knockLimit(rules.KnockLimit()),
      _hands(std::move(deal.hands)),
      _stock(std::move(deal.stock)),
      _discards{deal.upCard},
      _turn(deal.starter) {}

bool Round::MayPass() const {
    return (_passFlags & (UpCardTaken | 1 << _turn)) == 0;
}

bool Round::IsLegal(int seat, Move move) const {
    if (IsOver() || seat != _turn) {
        return false;
    }
    const Cards& hand = _hands[seat];
    switch (move.kind) {
    case Move::Kind::Pass:
        return MayPass();
    case Move::Kind::DrawStock:
        // While passing is open, the up card must be taken or passed on before the stock can be
        // used.
        return !HasDrawn() && !MayPass();
    case Move::Kind::DrawDiscard:
        // An up card that both have passed on cannot be taken until a throw covers it.
        return !HasDrawn() && !(_passFlags == BothPassed && _discards.size() == 1);
    case Move::Kind::Throw:
        // The two jokers share a number, so holding the other one frees the one just taken.
        return HasDrawn() && std::ranges::count(hand, move.card) > (move.card == _justTaken ? 1 : 0);
    case Move::Kind::Finish:
        return HasDrawn() && Judge::BestFinish(hand).rest.points <= _knockLimit;
    }
    return false;
}

bool Round::Play(int seat, Move move) {
    if (!IsLegal(seat, move)) {
        return false;
    }
    switch (move.kind) {
    case Move::Kind::Pass:
        _passFlags |= 1 << seat;
        _turn = Other(seat);
        break;
    case Move::Kind::DrawStock:
        TakeTop(_stock);
        break;
    case Move::Kind::DrawDiscard:
        _passFlags |= UpCardTaken;
        _justTaken = _discards.back();
        _taken[seat].push_back(_justTaken);
        TakeTop(_discards);
        break;
    case Move::Kind::Throw:
        Remove(_hands[seat], move.card);
        // Keeps `_taken` to cards that the player still holds.
        Remove(_taken[seat], move.card);
        _discards.push_back(move.card);
        _justTaken = NoCard;
        _turn = Other(seat);
        break;
    case Move::Kind::Finish:
        // Scored before the discard leaves the hand, because BestFinish has to choose it from
        // there.
        _result = Judge::ScoreFinish(seat, Judge::BestFinish(_hands[seat]), _hands[Other(seat)]);
        Remove(_hands[seat], _result->finishCard);
        _discards.push_back(_result->finishCard);
        break;
    }
    return true;
}

void Round::TakeTop(Cards& pile) {
    _hands[_turn].push_back(pile.back());
    pile.pop_back();
}

bool Round::Reorder(int seat, const Cards& order) {
    // Accepts just the same cards in another order, so nothing can be added or dropped.
    if (!std::ranges::is_permutation(order, _hands[seat])) {
        return false;
    }
    _hands[seat] = order;
    return true;
}

void Round::CallTime() {
    // A tie goes to the player who was not on turn.
    _result = Judge::ScoreTimeUp(_hands, Other(_turn));
}

} // namespace server
