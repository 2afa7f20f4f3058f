#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"

namespace Brindlewood {
namespace {

using Pattern = HandEvaluator::Pattern;
using SeenCard = HandEvaluator::SeenCard;

constexpr int LargestHand = HandEvaluator::LargestHand;
constexpr int JokerMeldScore = 5;
constexpr int PatternCount = 200;

/// Every way to lay melds over a hand. The order breaks ties: fewer melds first, then shorter, then further left.
constexpr std::array<Pattern, PatternCount> SetPatterns() {
    std::array<Pattern, PatternCount> patterns;
    patterns[0] = Pattern(std::initializer_list<HandEvaluator::Slice>{});
    int count = 1;
    for (const Pattern& parent : patterns) {
        const int left = parent.IsEmpty() ? 0 : parent.end()[-1].start + parent.end()[-1].length;
        for (int length = ShortestMeld; left + length <= LargestHand; ++length) {
            for (int start = left; start + length <= LargestHand; ++start) {
                patterns[count] = parent;
                patterns[count++].Add({start, length});
            }
        }
    }
    return patterns;
}

constexpr std::array<Pattern, PatternCount> Patterns = SetPatterns();

int MeldScore(std::span<const SeenCard> group) {
    int score = 0;
    for (const SeenCard& card : group) {
        score += card.no == JokerNo ? JokerMeldScore : RankOf(card.no) + 1;
    }
    return score;
}

int SliceScore(std::span<const SeenCard> slice) {
    return std::max(
        {HandEvaluator::RunCheck(slice, false), HandEvaluator::RunCheck(slice, true), HandEvaluator::SetCheck(slice)});
}

} // namespace

int HandEvaluator::RunCheck(std::span<const SeenCard> group, bool descending) {
    const int length = static_cast<int>(group.size());
    if (length < ShortestMeld) {
        return 0;
    }
    // Every natural must agree on the card that the run begins with.
    std::optional<int> lowest;
    for (int i = 0; i < length; ++i) {
        const int no = group[i].no;
        if (no == JokerNo) {
            continue;
        }
        const int place = descending ? length - 1 - i : i;
        const int lowestRank = RankOf(no) - place;
        if (lowestRank < 0 || lowestRank + length > RankCount || lowest.value_or(no - place) != no - place) {
            return 0;
        }
        lowest = no - place;
    }
    return lowest ? MeldScore(group) : 0;
}

int HandEvaluator::SetCheck(std::span<const SeenCard> group) {
    if (group.size() < ShortestMeld || group.size() > SuitCount) {
        return 0;
    }
    FixedList<SeenCard, SuitCount> naturals;
    for (const SeenCard& card : group) {
        if (card.no == JokerNo) {
            continue;
        }
        for (const SeenCard& earlier : naturals) {
            if (RankOf(earlier.no) != RankOf(card.no) || earlier.identity == card.identity) {
                return 0;
            }
        }
        naturals.Add(card);
    }
    return MeldScore(group);
}

const Pattern& HandEvaluator::BestPattern(std::span<const SeenCard> hand) {
    // By start and length. A slice that is no meld or does not fit the hand scores 0.
    std::array<std::array<int, LargestHand + 1>, LargestHand> scores{};
    for (std::size_t start = 0; start < hand.size(); ++start) {
        for (std::size_t length = ShortestMeld; start + length <= hand.size(); ++length) {
            scores[start][length] = SliceScore(hand.subspan(start, length));
            // What is no meld does not become one by growing, unless it is nothing but jokers.
            if (scores[start][length] == 0 && hand[start].no != JokerNo) {
                break;
            }
        }
    }

    const Pattern* best = &Patterns.front();
    int bestTotal = 0;
    for (const Pattern& pattern : Patterns) {
        int total = 0;
        for (const Slice& slice : pattern) {
            total += scores[slice.start][slice.length];
        }
        if (total > bestTotal) {
            bestTotal = total;
            best = &pattern;
        }
    }
    return *best;
}

} // namespace Brindlewood
