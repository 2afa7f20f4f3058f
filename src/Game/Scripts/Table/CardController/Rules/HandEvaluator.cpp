#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"

#include <bit>
#include <cstdint>

namespace Brindlewood {
namespace {

using Pattern = HandEvaluator::Pattern;
using SeenCard = HandEvaluator::SeenCard;
using Slice = HandEvaluator::Slice;

constexpr int LargestHand = HandEvaluator::LargestHand;
constexpr int MostMelds = LargestHand / ShortestMeld;
constexpr int JokerMeldScore = 5;

/// A group of neighbouring cards that grows by one card at a time, and what it still is: a run upwards, a run
/// downwards, a set. The three share one score: 5 for a joker, and 1 to 13 from the ace to the king.
class GrowingGroup {
public:
    void Add(const SeenCard& card) {
        const int place = _length++;
        if (card.no == JokerNo) {
            _score += JokerMeldScore;
            return;
        }
        _score += RankOf(card.no) + 1;
        AddToRuns(card.no, place);
        AddToSet(card);
    }

    int Length() const { return _length; }
    int Score() const { return _score; }

    /// Upwards, each natural's number less its place is the number at the first place; downwards, plus. The ranks at
    /// both ends must lie between the ace and the king.
    bool IsRun(bool descending) const {
        if (!_hasNatural || _length < ShortestMeld) {
            return false;
        }
        return descending ? _descending && _topRank >= _length - 1 : _ascending && _lowestRank + _length <= RankCount;
    }
    bool IsSet() const { return _set && _length >= ShortestMeld && _length <= SuitCount; }
    bool IsMeld() const { return IsRun(false) || IsRun(true) || IsSet(); }

    /// False once no further card can make it a meld again.
    bool CanStillMeld() const {
        const bool ascending = _ascending && _lowestRank + _length < RankCount;
        const bool descending = _descending && _topRank >= _length;
        return !_hasNatural || ascending || descending || (_set && _length < SuitCount);
    }

private:
    void AddToRuns(int no, int place) {
        // A number that agrees on the first place's number only by crossing into another suit disagrees on its rank.
        if (!_hasNatural) {
            _hasNatural = true;
            _lowest = no - place;
            _lowestRank = RankOf(no) - place;
            _ascending = _lowestRank >= 0;
            _highest = no + place;
            _topRank = RankOf(no) + place;
            _descending = _topRank < RankCount;
            return;
        }
        _ascending = _ascending && no - place == _lowest && RankOf(no) - place == _lowestRank;
        _descending = _descending && no + place == _highest && RankOf(no) + place == _topRank;
    }

    /// Naturals of one rank, each card object once.
    void AddToSet(const SeenCard& card) {
        if (!_set || _naturals.Size() == SuitCount) {
            _set = false;
            return;
        }
        for (const SeenCard& earlier : _naturals) {
            _set = _set && RankOf(earlier.no) == RankOf(card.no) && earlier.identity != card.identity;
        }
        _naturals.Add(card);
    }

    int _length = 0;
    int _score = 0;
    bool _hasNatural = false;
    // The number and the rank that the first place holds or a joker there stands for, in a run upwards and downwards.
    int _lowest = 0;
    int _lowestRank = 0;
    int _highest = 0;
    int _topRank = 0;
    bool _ascending = false;
    bool _descending = false;
    bool _set = true;
    FixedList<SeenCard, SuitCount> _naturals;
};

/// A slice that is a meld, with its meld score.
struct Meld {
    Slice slice;
    int score;
};
/// At most one for each start and length.
using Melds = FixedList<Meld, (LargestHand - ShortestMeld + 1) * (LargestHand - ShortestMeld + 2) / 2>;

/// Whether two neighbours may stand together in a meld: a joker or anything other than a natural with either, two of
/// one rank, or two of one suit a rank apart. In every meld each card and the next are such a pair. The flags are
/// joined bit by bit rather than by branches, which the cards of a dealt hand would mostly mispredict.
bool MayNeighbour(int left, int right) {
    const auto flag = [](bool value) { return static_cast<int>(value); };
    const int ranks = RankOf(left) - RankOf(right);
    const int runs = flag(static_cast<unsigned>(ranks + 1) <= 2) & flag(SuitOf(left) == SuitOf(right));
    return (flag(!IsNatural(left)) | flag(!IsNatural(right)) | flag(ranks == 0) | runs) != 0;
}

/// Bit i is set when the cards at i and i + 1 may neighbour in a meld.
uint32_t Neighbours(std::span<const SeenCard> hand) {
    uint32_t pairs = 0;
    for (size_t i = 0; i + 1 < hand.size(); ++i) {
        pairs |= uint32_t{MayNeighbour(hand[i].no, hand[i + 1].no)} << i;
    }
    return pairs;
}

/// Every slice that is a meld: from the last start to the first, and the shorter first at each. Each slice is scored
/// once, as its start's group grows; a group that can no longer become a meld stops growing, and one whose first
/// three cards are no such pairs does not start. Flattened, the group's steps compile into the one loop.
[[gnu::flatten]] Melds FindMelds(std::span<const SeenCard> hand) {
    Melds melds;
    const int size = static_cast<int>(hand.size());
    const uint32_t pairs = Neighbours(hand);
    for (uint32_t starts = pairs & pairs >> 1 & ((uint32_t{1} << std::max(size - 2, 0)) - 1); starts != 0;) {
        const int start = std::bit_width(starts) - 1;
        starts &= ~(uint32_t{1} << start);
        GrowingGroup group;
        for (int end = start; end < size && group.CanStillMeld(); ++end) {
            group.Add(hand[end]);
            if (group.IsMeld()) {
                melds.Add({{start, group.Length()}, group.Score()});
            }
        }
    }
    return melds;
}

/// The best split of some number of melds from some place on: its total, 0 when there is none, and its first meld.
/// The later melds are the best split of one meld fewer after the first.
struct Choice {
    int total = 0;
    Slice first{};
};

} // namespace

int HandEvaluator::RunCheck(std::span<const SeenCard> group, bool descending) {
    GrowingGroup grown;
    for (const SeenCard& card : group) {
        grown.Add(card);
    }
    return grown.IsRun(descending) ? grown.Score() : 0;
}

int HandEvaluator::SetCheck(std::span<const SeenCard> group) {
    GrowingGroup grown;
    for (const SeenCard& card : group) {
        grown.Add(card);
    }
    return grown.IsSet() ? grown.Score() : 0;
}

/// The split with the highest total meld score, and of those the first in this order: fewer melds first; then by the
/// first meld's length, then its start, then the second meld's length and start, and so on. (It is the breadth-first
/// order of laying one more meld to the right of the last.) A slice that is no meld never belongs to the choice:
/// the same split without it has the same total and comes earlier.
///
/// `best[k][p]` is that choice among the splits of exactly k melds that all start at p or later. Its melds after the
/// first are `best[k - 1]` after the first, since the order compares the later melds only between splits with the
/// same first meld. Going from the right, a meld at p comes earlier than the first meld of `best[k][p + 1]`, which
/// starts further right, unless it is longer.
HandEvaluator::Pattern HandEvaluator::BestPattern(std::span<const SeenCard> hand) {
    const Melds melds = FindMelds(hand);
    // Most hands as dealt hold no meld.
    if (melds.IsEmpty()) {
        return {};
    }
    const int size = static_cast<int>(hand.size());
    std::array<std::array<Choice, LargestHand + 1>, MostMelds + 1> best;
    int chosenCount = 0;
    int chosenTotal = 0;
    for (int count = 1; count <= MostMelds; ++count) {
        best[count][size] = {};
        const Meld* meld = melds.begin();
        for (int start = size - 1; start >= 0; --start) {
            Choice here = best[count][start + 1];
            for (; meld != melds.end() && meld->slice.start == start; ++meld) {
                const int end = start + meld->slice.length;
                const int rest = count == 1 ? 0 : best[count - 1][end].total;
                const int total = meld->score + rest;
                const bool restHolds = count == 1 || rest > 0;
                const bool earlier = total == here.total && meld->slice.length <= here.first.length;
                if (restHolds && (total > here.total || earlier)) {
                    here = {total, meld->slice};
                }
            }
            best[count][start] = here;
        }
        // Without a split of this many melds there is none of more.
        if (best[count][0].total == 0) {
            break;
        }
        if (best[count][0].total > chosenTotal) {
            chosenCount = count;
            chosenTotal = best[count][0].total;
        }
    }

    Pattern pattern;
    for (int count = chosenCount, start = 0; count > 0; --count) {
        const Slice slice = best[count][start].first;
        pattern.Add(slice);
        start = slice.start + slice.length;
    }
    return pattern;
}

} // namespace Brindlewood
