/*
 * Arranges naturals and jokers into runs and sets through one fixed chain of greedy passes, all
 * run by the constructor; Score and Result then only read the outcome. Cards start in `_discard`
 * and move into `_suit` and `_rank`, or into the fragments `_possibleSuit` and `_possibleRank`.
 * Collect sorts the loose cards and lets a matcher cut groups off the front, and the other passes
 * extend, join or split what was collected. The order of the passes decides the result, because
 * each uses up cards and jokers that later ones then lack.
 */
#include "Game/Scripts/Table/CardController/Rules/JokerTrial.h"

#include <bit>
#include <cstdlib>

namespace Brindlewood {
namespace {

using Card = JokerTrial::Card;
using Meld = JokerTrial::Meld;
using Head = std::span<const Card>;

/// Outweighs any hand's deadwood.
constexpr int MeldWeight = 10000;

/// For each order of the suits, the place of each suit in it.
constexpr std::array<std::array<int, SuitCount>, 4> RankOrders{
    {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}}};

/// How many ranks lie from one card of the head to the next; 0 when that one is missing or of another suit.
int Step(Head head, std::size_t from) {
    if (from + 1 >= head.size() || head[from].suit != head[from + 1].suit) {
        return 0;
    }
    // The absolute value serves ascending and descending walks alike. Since no two naturals are
    // equal, two of one suit are at least one rank apart, and 0 stays free to mean no step.
    return std::abs(head[from].rank - head[from + 1].rank);
}

// Comparing the first card with the last of the `count` is enough, because a walk by rank keeps
// equal ranks together.
bool StartsWithOneRank(Head head, std::size_t count) {
    return head.size() >= count && head[0].rank == head[count - 1].rank;
}

/// Three cards of a suit with one rank missing between them, and `filler` in its place.
std::optional<Meld> BrokenRun(Head head, Card filler) {
    // Ranks 3, 5, 6 have steps 2 and 1, so the filler goes second. Ranks 3, 4, 6 have steps 1 and
    // 2, so it goes third. Ranks 3, 5, 7 would need two fillers and match neither.
    if (Step(head, 0) == 2 && Step(head, 1) == 1) {
        return Meld{head[0], filler, head[1], head[2]};
    }
    if (Step(head, 0) == 1 && Step(head, 1) == 2) {
        return Meld{head[0], head[1], filler, head[2]};
    }
    return std::nullopt;
}

int CountNaturals(const Meld& meld) {
    return static_cast<int>(std::ranges::count_if(meld, &Card::IsNatural));
}

/// Values any meld as if it ascended from its first natural, which is also how the joker's first use is chosen.
int SuitScore(const Meld& meld) {
    int sum = 0;
    int rank = meld.Start();
    for (const Card card : meld) {
        // Jokers and gaps add nothing but still advance `rank`. Two cards of rank 4 with a joker
        // after them are thus valued as ranks 4 and 5.
        sum += card.IsNatural() ? DeadwoodValueOfRank(rank) : 0;
        ++rank;
    }
    return -sum - MeldWeight;
}

int RankScore(const Meld& set) {
    return -CountNaturals(set) * DeadwoodValueOfRank(set.Rank()) - MeldWeight;
}

bool TryAddToRun(Meld& run, Card card) {
    // Only the ranks just outside the two ends fit. A natural's rank is never below the ace or
    // above the king, so a run cannot grow past either.
    if (card.suit != run.Suit() || (card.rank != run.Start() - 1 && card.rank != run.End() + 1)) {
        return false;
    }
    run.Insert(card.rank < run.Start() ? 0 : run.Size(), card);
    return true;
}

/// Takes the end of a run that stands for `rank`, if the run stays a meld without it.
std::optional<Card> TrySpare(Meld& run, int rank) {
    // The ends are compared by the ranks they stand for, so the card given up may be a joker.
    // Nothing is taken from a run of the shortest length.
    if (run.Size() <= ShortestMeld || (run.Start() != rank && run.End() != rank)) {
        return std::nullopt;
    }
    return run.Take(run.Start() == rank ? 0 : run.Size() - 1);
}

/// An insertion sort: stable, and for a handful of cards the fastest.
void SortBy(auto& cards, auto key) {
    for (Card* card = cards.begin(); card != cards.end(); ++card) {
        // The cards before `card` are already sorted. The upper bound is the place after all equal
        // keys, which keeps equal cards in their earlier order, and the rotation moves `card`
        // there.
        std::rotate(std::ranges::upper_bound(cards.begin(), card, key(*card), {}, key), card, card + 1);
    }
}

} // namespace

JokerTrial::JokerTrial(const Cards& naturals, int jokers, Options options) : _options(options) {
    _discard.Append(naturals);
    while (jokers > 0) {
        // Two jokers are stored as index 1 and then 0. TakeJoker takes from the front, so the
        // higher index is used first.
        _jokers.Add(Card::Joker(--jokers));
    }

    CollectPlainMelds();
    if (options.collectJoker) {
        CollectWithJoker();
    }
    ExtendPlainMelds();
    Repeat(&JokerTrial::ExtendSuitsWithJoker);

    // This call also brings back the cards that CollectWithJoker may have put in `_resting`. The
    // broken runs found here keep their cards away from the passes that follow, apart from growing
    // at their ends.
    Collect(Walk::BySuit, &JokerTrial::MatchBrokenRun, _possibleSuit, options.reverseSort);
    Repeat(&JokerTrial::ExtendPossibleSuits);
    Repeat(&JokerTrial::MergeSuits);
    Repeat(&JokerTrial::TryRankWithJoker);
    Repeat(&JokerTrial::ExtendRanks);
    Repeat(&JokerTrial::TryInsertSuit);

    // Pairs are collected only now, when the passes that work on single loose cards have had their
    // turn. Suit pairs go first, so a card that fits both kinds of pair ends up in the suit pair.
    Collect(Walk::BySuit, &JokerTrial::MatchSuitPair, _possibleSuit, options.reverseSort);
    Collect(Walk::ByRank, &JokerTrial::MatchRankPair, _possibleRank, options.reverseSort);
    Repeat(&JokerTrial::TryBuildRankFromSuits);
    Repeat(&JokerTrial::MakeDoubleJokerPer);
    Repeat(&JokerTrial::UseIdleJoker);
}

int JokerTrial::Score() const {
    // Leftover jokers cost as much as one meld earns, whether there are one or two of them. Two
    // melds and a spare joker therefore weigh the same as one meld without, before the deadwood is
    // counted.
    int score = _jokers.IsEmpty() ? 0 : MeldWeight;
    for (const Meld& run : _suit) {
        score += SuitScore(run);
    }
    for (const Meld& set : _rank) {
        score += RankScore(set);
    }
    return score;
}

JokerTrial::Cards JokerTrial::Result() const {
    const auto appendAll = [](Cards& cards, const Melds& melds) {
        for (const Meld& meld : melds) {
            for (const Card card : meld) {
                // A gap only holds a place in a broken run and is no card of the hand.
                if (card.suit != Card::GapSuit) {
                    cards.Add(card);
                }
            }
        }
    };

    // The discard, the jokers and the fragments together are all the cards outside the melds.
    // `_resting` is empty by now, since the constructor's last calls to Collect have returned its
    // cards to the discard.
    Cards rest;
    rest.Append(_discard);
    rest.Append(_jokers);
    appendAll(rest, _possibleSuit);
    appendAll(rest, _possibleRank);
    SortBy(rest, [](Card card) { return RankOf(card.No()); });

    Cards result;
    appendAll(result, _suit);
    appendAll(result, _rank);
    result.Append(rest);
    return result;
}

void JokerTrial::Repeat(bool (JokerTrial::*pass)()) {
    // A pass must return true only if it has used up a card, a joker or a run, or this would never
    // end. One round may not be enough: with a run from 4 to 6 and loose cards 2 and 3, in that
    // order, the 2 is refused, the 3 joins, and the 2 fits in the next round.
    while ((this->*pass)()) {
    }
}

void JokerTrial::CollectPlainMelds() {
    // A walk takes every group of three that it passes, so walking twice the same way would find nothing new.
    for (const bool sets : {_options.rankFirst, !_options.rankFirst}) {
        if (sets) {
            Collect(Walk::ByRank, &JokerTrial::MatchSet, _rank, false);
        } else {
            // A reversed walk meets runs from the top down, so Collect has to turn them round; the
            // order within a set does not matter.
            Collect(Walk::BySuit, &JokerTrial::MatchRun, _suit, _options.reverseSort);
        }
    }
}

void JokerTrial::ExtendPlainMelds() {
    // A loose card may fit both a run and a set, and the first to be offered it keeps it.
    if (_options.rankFirst) {
        Repeat(&JokerTrial::ExtendRanks);
    }
    Repeat(&JokerTrial::ExtendSuits);
    Repeat(&JokerTrial::ExtendRanks);
}

JokerTrial::Cards JokerTrial::Sorted(const Cards& cards, Walk walk) const {
    // No two cards share a key, so a key can be a card's slot.
    const bool reversed = walk == Walk::BySuit ? _options.reverseSort : _options.rankReverseSort;
    std::array<Card, JokerNo> slots;
    std::uint64_t taken = 0;
    for (const Card card : cards) {
        const int place = RankOrders[_options.rankOrder][card.suit];
        // Multiplying by the size of the inner group leaves room for it. With 13 ranks and 4
        // suits, rank 5 of the suit in place 2 has key 2 * 13 + 5 = 31 by suit and 5 * 4 + 2 = 22
        // by rank.
        const int key = walk == Walk::BySuit ? place * RankCount + card.rank : card.rank * SuitCount + place;
        const int slot = reversed ? JokerNo - 1 - key : key;
        slots[slot] = card;
        // The bit marks the slot as filled; slots without one hold no value and are never read.
        taken |= std::uint64_t{1} << slot;
    }
    Cards sorted;
    // The lowest set bit is the next slot in order, and `taken & (taken - 1)` clears just that
    // bit.
    for (; taken != 0; taken &= taken - 1) {
        sorted.Add(slots[std::countr_zero(taken)]);
    }
    return sorted;
}

void JokerTrial::Collect(Walk walk, Matcher match, Melds& target, bool reversed, bool once) {
    _discard.Append(_resting);
    _resting.Clear();
    // The walk runs over this sorted copy, so `_discard` can be emptied and refilled with the
    // refused cards meanwhile.
    const Cards cards = Sorted(_discard, walk);
    _discard.Clear();

    bool wanted = true;
    for (Head head = cards; !head.empty();) {
        std::optional<Meld> meld = wanted ? (this->*match)(head) : std::nullopt;
        if (!meld) {
            _discard.Add(head.front());
            head = head.subspan(1);
            continue;
        }
        // The matcher returns cards in walk order. Start and End count places upwards from the
        // first natural, so a run from a descending walk must be reversed before it is stored.
        if (reversed) {
            std::ranges::reverse(*meld);
        }
        target.Add(*meld);
        // The naturals of a match are the first cards of the head, so their count is how far to
        // advance. Jokers and gaps in the meld did not come from the walk.
        head = head.subspan(CountNaturals(*meld));
        // With `once` set, the remaining cards all go back to the discard unmatched.
        wanted = !once;
    }
}

int JokerTrial::DryRun(Walk walk, Matcher match) const {
    const Cards cards = Sorted(_discard, walk);
    // Stops at the first match rather than the best one, because that is the match Collect would
    // take with `once` set.
    for (Head head = cards; !head.empty(); head = head.subspan(1)) {
        if (const std::optional<Meld> meld = (this->*match)(head)) {
            return SuitScore(*meld);
        }
    }
    // Every match scores below zero through MeldWeight, so 0 can only mean that there was none.
    return 0;
}

void JokerTrial::CollectWithJoker() {
    while (!_jokers.IsEmpty()) {
        const int runOfFour = DryRun(Walk::BySuit, &JokerTrial::MatchJokerRunOfFour);
        const int runOfThree = DryRun(Walk::BySuit, &JokerTrial::MatchJokerRunOfThree);
        const int set = DryRun(Walk::ByRank, &JokerTrial::MatchJokerSet);
        // The lowest score wins. On a tie the run of four comes before the run of three, and that
        // before the set.
        const int best = std::min({runOfFour, runOfThree, set});
        if (best == 0) {
            // With the discard emptied, the extending passes that follow find no loose cards until
            // the next Collect returns them.
            _resting.Append(_discard);
            _discard.Clear();
            return;
        }
        if (best == runOfFour) {
            Collect(Walk::BySuit, &JokerTrial::MatchJokerRunOfFour, _suit, _options.reverseSort, true);
        } else if (best == runOfThree) {
            Collect(Walk::BySuit, &JokerTrial::MatchJokerRunOfThree, _suit, _options.reverseSort, true);
        } else {
            Collect(Walk::ByRank, &JokerTrial::MatchJokerSet, _rank, false, true);
        }
        // The matchers copy `_jokers[0]` into the meld without removing it, so it is taken only
        // after Collect. This also ends the loop once the jokers run out.
        TakeJoker();
    }
}

std::optional<Meld> JokerTrial::MatchRun(Head head) const {
    return Step(head, 0) == 1 && Step(head, 1) == 1 ? std::optional(Meld{head[0], head[1], head[2]}) : std::nullopt;
}

std::optional<Meld> JokerTrial::MatchSet(Head head) const {
    return StartsWithOneRank(head, 3) ? std::optional(Meld{head[0], head[1], head[2]}) : std::nullopt;
}

std::optional<Meld> JokerTrial::MatchBrokenRun(Head head) const {
    // The gap keeps the ranks after it at their right places, so Start and End hold for the
    // fragment as they do for a run.
    return BrokenRun(head, Card::Gap());
}

std::optional<Meld> JokerTrial::MatchSuitPair(Head head) const {
    return Step(head, 0) == 1 ? std::optional(Meld{head[0], head[1]}) : std::nullopt;
}

std::optional<Meld> JokerTrial::MatchRankPair(Head head) const {
    return StartsWithOneRank(head, 2) ? std::optional(Meld{head[0], head[1]}) : std::nullopt;
}

std::optional<Meld> JokerTrial::MatchJokerRunOfFour(Head head) const {
    return BrokenRun(head, _jokers[0]);
}

std::optional<Meld> JokerTrial::MatchJokerRunOfThree(Head head) const {
    const Card joker = _jokers[0];
    // A single missing rank is filled in the middle, whatever `appendJokerRight` says.
    if (Step(head, 0) == 2) {
        return Meld{head[0], joker, head[1]};
    }
    if (Step(head, 0) != 1) {
        return std::nullopt;
    }
    // The direction is 1 or -1, depending on the walk. Going down from 6 to 5 with the joker
    // appended, it stands for 4, and Collect later turns the meld into joker, 5, 6.
    const int direction = head[1].rank - head[0].rank;
    const int jokerRank = _options.appendJokerRight ? head[1].rank + direction : head[0].rank - direction;
    // Queen and king with the joker to follow would need a rank above the king. The pair is then
    // refused, and the joker is not tried on the other side.
    if (jokerRank < 0 || jokerRank > KingRank) {
        return std::nullopt;
    }
    return _options.appendJokerRight ? Meld{head[0], head[1], joker} : Meld{joker, head[0], head[1]};
}

std::optional<Meld> JokerTrial::MatchJokerSet(Head head) const {
    return StartsWithOneRank(head, 2) ? std::optional(Meld{head[0], head[1], _jokers[0]}) : std::nullopt;
}

/// Offers each loose card to the targets in turn; the first that takes it keeps it.
bool JokerTrial::Extend(Melds& targets, auto tryAdd) {
    const int before = _discard.Size();
    for (int i = 0; i < _discard.Size() && !targets.IsEmpty();) {
        // The search stops at the first target that accepts, so `tryAdd` must leave a target
        // unchanged when it returns false.
        if (std::ranges::any_of(targets, [&](Meld& target) { return tryAdd(target, _discard[i]); })) {
            // Taking the card moves the next one into place `i`, so the index advances only after
            // a refusal.
            _discard.Take(i);
        } else {
            ++i;
        }
    }
    return _discard.Size() < before;
}

bool JokerTrial::ExtendSuits() {
    return Extend(_suit, TryAddToRun);
}

bool JokerTrial::ExtendPossibleSuits() {
    return Extend(_possibleSuit, TryAddToRun);
}

bool JokerTrial::ExtendRanks() {
    return Extend(_rank, [](Meld& set, Card card) {
        // A joker in the set counts towards its size, so a set of three naturals and a joker is
        // full.
        const bool fits = set.Size() < SuitCount && set.Rank() == card.rank;
        if (fits) {
            set.Add(card);
        }
        return fits;
    });
}

bool JokerTrial::ExtendSuitsWithJoker() {
    return Extend(_suit, [this](Meld& run, Card card) {
        const bool before = card.rank == run.Start() - 2;
        if (_jokers.IsEmpty() || card.suit != run.Suit() || (!before && card.rank != run.End() + 2)) {
            return false;
        }
        // The joker fills the one rank between the card and the run. For a run from 5 to 7 and a
        // loose 3 it goes in front as the 4, which moves Start to 4 and lets TryAddToRun accept
        // the 3.
        run.Insert(before ? 0 : run.Size(), TakeJoker());
        return TryAddToRun(run, card);
    });
}

bool JokerTrial::MergeSuits() {
    const auto tryJoin = [this](int lower, int upper) {
        if (_suit[lower].Suit() != _suit[upper].Suit() || _suit[lower].End() + 1 != _suit[upper].Start()) {
            return false;
        }
        _suit[lower].Append(_suit[upper]);
        _suit.Take(upper);
        return true;
    };
    for (int run = 0; run < _suit.Size(); ++run) {
        // A run that ends at the king can only be the upper part of a join. That pair is found
        // when the lower run is the one in the outer loop.
        for (int other = 0; other < _suit.Size() && _suit[run].End() < KingRank; ++other) {
            // A join removes a run and shifts the later ones, so the search returns and Repeat
            // starts it afresh.
            if (tryJoin(run, other) || tryJoin(other, run)) {
                return true;
            }
        }
    }
    return false;
}

/// A loose card, the spare end of a run and a joker make a set.
bool JokerTrial::TryRankWithJoker() {
    for (int i = 0; i < _discard.Size() && !_jokers.IsEmpty(); ++i) {
        for (Meld& run : _suit) {
            // The suits of a set must differ, so a run of the card's own suit cannot supply the
            // spare.
            if (run.Suit() == _discard[i].suit) {
                continue;
            }
            if (const std::optional<Card> spare = TrySpare(run, _discard[i].rank)) {
                _rank.Add({*spare, _discard.Take(i), TakeJoker()});
                return true;
            }
        }
    }
    return false;
}

/// A loose card for which a joker stands in the middle of a long run splits that run in two.
bool JokerTrial::TryInsertSuit() {
    for (int i = 0; i < _discard.Size(); ++i) {
        const Card card = _discard[i];
        for (int index = 0; index < _suit.Size(); ++index) {
            const Meld& run = _suit[index];
            // These limits leave at least three cards on each side. In 3, 4, joker, 6, 7 a loose 5
            // passes, giving 3, 4, joker and 5, 6, 7. As no two naturals are equal, a rank inside
            // the run whose card is loose must be held by a joker.
            if (run.Suit() != card.suit || card.rank <= run.Start() + 1 || card.rank >= run.End() - 1) {
                continue;
            }
            const Card* afterJoker = run.begin() + (card.rank - run.Start() + 1);
            Meld lower;
            lower.Append(Head(run.begin(), afterJoker));
            Meld upper{_discard.Take(i)};
            upper.Append(Head(afterJoker, run.end()));
            // `run` and `afterJoker` point into this element, so both halves are copied before it
            // is removed.
            _suit.Take(index);
            _suit.Add(lower);
            _suit.Add(upper);
            return true;
        }
    }
    return false;
}

/// A pair and the spare end of a run make a set.
bool JokerTrial::TryBuildRankFromSuits() {
    for (int i = 0; i < _possibleRank.Size(); ++i) {
        for (Meld& run : _suit) {
            // The pair already holds this suit, and a set takes each suit once.
            if (_possibleRank[i].HasSuit(run.Suit())) {
                continue;
            }
            if (const std::optional<Card> spare = TrySpare(run, _possibleRank[i].Rank())) {
                // The pair leaves the fragments only once a spare has been found, so a failed
                // search changes nothing.
                Meld set = _possibleRank.Take(i);
                set.Add(*spare);
                SortBy(set, [](Card card) { return card.No(); });
                _rank.Add(set);
                return true;
            }
        }
    }
    return false;
}

/// Two jokers make a set with any card, so they take the dearest.
bool JokerTrial::MakeDoubleJokerPer() {
    if (_jokers.Size() < 2 || _discard.IsEmpty()) {
        return false;
    }
    // Of several cards with the highest rank, the first in the discard is taken.
    const auto highest = std::ranges::max_element(_discard, {}, &Card::rank) - _discard.begin();
    _rank.Add({TakeJoker(), TakeJoker(), _discard.Take(static_cast<int>(highest))});
    return true;
}

/// A joker that nothing needs joins the meld where it stands highest.
bool JokerTrial::UseIdleJoker() {
    Meld* host = nullptr;
    int place = 0;
    int best = -1;
    const auto offer = [&](Meld& meld, int index, int rank) {
        // Only a strictly higher rank replaces the choice, so ties stay with the earlier offer,
        // and runs are offered before sets. A run ending at 8 beats a set of rank 8 but loses to
        // one of rank 9.
        if (rank > best) {
            host = &meld;
            place = index;
            best = rank;
        }
    };
    for (Meld& run : _suit) {
        // The upper end is preferred, and the lower one is offered only if the run already reaches
        // the king. A run from ace to king has no room at either end.
        if (run.End() < KingRank) {
            offer(run, run.Size(), run.End());
        } else if (run.Start() > 0) {
            offer(run, 0, run.Start());
        }
    }
    for (Meld& set : _rank) {
        if (set.Size() < SuitCount) {
            offer(set, set.Size(), set.Rank());
        }
    }
    if (!host || _jokers.IsEmpty()) {
        return false;
    }
    host->Insert(place, TakeJoker());
    return true;
}

} // namespace Brindlewood
