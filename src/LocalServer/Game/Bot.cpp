#include "LocalServer/Game/Bot.h"

#include <cstdlib>

#include "LocalServer/Game/Round.h"

namespace server::Bot {
namespace {

/// How many points of deadwood it is worth to hold a card for each unseen card that would meld it.
constexpr int OutWeight = 3;
/// The same, for each of the opponent's known cards that it would suit.
constexpr int DangerWeight = 2;
constexpr int JokerWeight = 100;

/// Whether the two could be part of one three-card meld.
bool AreKindred(Card a, Card b) {
    return a != b && a != Joker && b != Joker &&
           (RankOf(a) == RankOf(b) || (SuitOf(a) == SuitOf(b) && std::abs(a - b) <= 2));
}

/// How many cards that may still be drawn would meld `card` with another of the deadwood.
int CountOuts(const Round& round, Card card, const Cards& deadwood) {
    int outs = 0;
    for (Card out = 0; out < Joker; ++out) {
        if (!AreKindred(card, out) || Holds(round.Hand(round.Turn()), out) || Holds(round.Discards(), out) ||
            Holds(round.Taken(Other(round.Turn())), out)) {
            continue;
        }
        outs += std::ranges::any_of(
            deadwood, [&](Card partner) { return AreKindred(card, partner) && Judge::IsMeld({card, partner, out}); });
    }
    return outs;
}

int WorthKeeping(const Round& round, Card card, const Cards& deadwood) {
    if (card == Joker) {
        return JokerWeight;
    }
    const auto danger =
        std::ranges::count_if(round.Taken(Other(round.Turn())), [&](Card taken) { return AreKindred(card, taken); });
    return OutWeight * CountOuts(round, card, deadwood) + DangerWeight * static_cast<int>(danger) - ValueOf(card);
}

Move ChooseThrow(const Round& round) {
    const auto isBlocked = [&](Card card) { return !round.IsLegal(round.Turn(), {Move::Kind::Throw, card}); };
    const Cards deadwood = Judge::Arrange(round.Hand(round.Turn())).deadwood;
    Cards candidates = deadwood;
    std::erase_if(candidates, isBlocked);
    if (candidates.empty()) {
        candidates = round.Hand(round.Turn());
        std::erase_if(candidates, isBlocked);
    }
    const auto worth = [&](Card card) { return WorthKeeping(round, card, deadwood); };
    return {Move::Kind::Throw, *std::ranges::min_element(candidates, {}, worth)};
}

/// Whether the card would melt more deadwood away than it brings.
bool Wants(const Cards& hand, Card card) {
    const Arrangement with = Judge::Arrange(With(hand, card));
    return !Holds(with.deadwood, card) && with.points <= Judge::Arrange(hand).points;
}

Move PassOrDraw(const Round& round) {
    return {round.IsLegal(round.Turn(), {Move::Kind::Pass}) ? Move::Kind::Pass : Move::Kind::DrawStock};
}

} // namespace

Move Choose(const Round& round) {
    const int seat = round.Turn();
    if (round.HasDrawn()) {
        return round.IsLegal(seat, {Move::Kind::Finish}) ? Move{Move::Kind::Finish} : ChooseThrow(round);
    }
    if (round.IsLegal(seat, {Move::Kind::DrawDiscard}) && Wants(round.Hand(seat), round.Discards().back())) {
        return {Move::Kind::DrawDiscard};
    }
    return PassOrDraw(round);
}

Move ChooseForAbsent(const Round& round) {
    return round.HasDrawn() ? ChooseThrow(round) : PassOrDraw(round);
}

} // namespace server::Bot
