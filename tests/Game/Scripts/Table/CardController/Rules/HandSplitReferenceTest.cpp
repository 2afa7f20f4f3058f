/*
 * Compares the evaluator's split with a slow exhaustive one on thousands of random hands. The
 * dealer builds a hand of pointers into its own card objects, both splits receive that same hand,
 * and melds, deadwood and scores must agree exactly. Because the hands point into the dealer, it
 * has to outlive them. The reference tries all placements of up to three slices over the first
 * eleven cards, so its result also fixes which of several equally good splits is expected.
 */
#include <map>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"

namespace {

using namespace Brindlewood;

/// A card object: a hand may hold two objects of one number, or one object twice.
struct Piece {
    int no;
    int No() const { return no; }
};
using Hand = std::vector<const Piece*>;

/// The split as the evaluator first made it, kept as the reference: every slice is scored with the three checks, and
/// a walk over every pattern in breadth-first order keeps the first with the highest total.
namespace reference {

// The number decides rank and suit; the address tells two objects of one number apart, which
// matters for sets.
struct Seen {
    int no;
    const void* identity;
};
struct Slice {
    int start;
    int length;
};
using Pattern = std::vector<Slice>;

// Cards after the eleventh never enter a pattern and end up as deadwood. The limit also bounds the
// number of patterns.
constexpr int LargestHand = 11;

// Unlike deadwood, court cards are not capped at ten here: Tc Jc Qc scores 10 + 11 + 12 = 33. A
// joker adds 5 whatever card it stands for.
int MeldScore(const std::vector<Seen>& group) {
    int score = 0;
    for (const Seen& card : group) {
        score += card.no == JokerNo ? 5 : RankOf(card.no) + 1;
    }
    return score;
}

// Returns the meld score of a run, or 0 if the group is none. The group is taken by value because
// it may be reversed, which lets a falling run such as 7s 6s 5s pass as a rising one.
int RunCheck(std::vector<Seen> group, bool rev) {
    const int length = static_cast<int>(group.size());
    if (length < 3 || length > 13) {
        return 0;
    }
    if (rev) {
        std::ranges::reverse(group);
    }
    // The first natural card anchors the run, since jokers have no rank of their own. A group of
    // jokers alone is no run, but SetCheck accepts it.
    const auto first = std::ranges::find_if(group, [](const Seen& card) { return card.no != JokerNo; });
    if (first == group.end()) {
        return 0;
    }
    const int place = static_cast<int>(first - group.begin());
    // Counts back from the anchor to the rank of the first card. For X Qs Ks the queen (12) at
    // place 1 gives 11, and 11 + 3 - 1 = 13 still fits. Qs Ks X would end at 14 and X As 2s would
    // begin at 0, so both fail.
    const int lowest = RankOf(first->no) + 1 - place;
    if (lowest < 1 || lowest + length - 1 > 13) {
        return 0;
    }
    for (int i = 0; i < length; ++i) {
        const int no = group[i].no;
        if (no != JokerNo && (RankOf(no) + 1 != lowest + i || SuitOf(no) != SuitOf(first->no))) {
            return 0;
        }
    }
    return MeldScore(group);
}

int SetCheck(const std::vector<Seen>& set) {
    if (set.size() != 3 && set.size() != 4) {
        return 0;
    }
    std::vector<Seen> naturals;
    std::ranges::copy_if(set, std::back_inserter(naturals), [](const Seen& card) { return card.no != JokerNo; });
    const int jokers = static_cast<int>(set.size() - naturals.size());
    // With at most one natural there is no pair to compare: X Ks X is a set and scores 5 + 13 + 5
    // = 23.
    if (jokers >= 2 && naturals.size() <= 1) {
        return MeldScore(set);
    }
    for (std::size_t i = 0; i < naturals.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Identity is compared instead of the number, so two objects of one number may share a
            // set but one object may not fill two places.
            if (RankOf(naturals[i].no) != RankOf(naturals[j].no) || naturals[i].identity == naturals[j].identity) {
                return 0;
            }
        }
    }
    return MeldScore(set);
}

std::vector<Pattern> Patterns() {
    std::vector<Pattern> patterns{{}};
    // The list grows while it is walked, so this goes by index, and the child is a copy made
    // before push_back can move the storage. Appending children behind all earlier patterns gives
    // the breadth-first order. It ends because a fourth slice would need twelve cards.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const int left = patterns[i].empty() ? 0 : patterns[i].back().start + patterns[i].back().length;
        for (int length = 3; length <= LargestHand - left; ++length) {
            for (int offset = 0; offset <= LargestHand - left - length; ++offset) {
                Pattern child = patterns[i];
                child.push_back({left + offset, length});
                patterns.push_back(child);
            }
        }
    }
    return patterns;
}

Pattern BestPattern(const std::vector<Seen>& hand) {
    static const std::vector<Pattern> patterns = Patterns();
    const int n = static_cast<int>(hand.size());
    std::map<int, int> cache;
    const auto score = [&](Slice slice) {
        // A length is at most 11, so start * 100 + length is a different key for each slice.
        const auto [found, added] = cache.try_emplace(slice.start * 100 + slice.length);
        if (added) {
            const std::vector<Seen> group(hand.begin() + slice.start, hand.begin() + slice.start + slice.length);
            found->second = std::max({RunCheck(group, false), RunCheck(group, true), SetCheck(group)});
        }
        return found->second;
    };
    int bestTotal = 0;
    const Pattern* best = nullptr;
    for (const Pattern& pattern : patterns) {
        int total = 0;
        for (const Slice& slice : pattern) {
            // Patterns are built for eleven cards; a slice that runs past a shorter hand adds
            // nothing.
            if (slice.start + slice.length > n) {
                continue;
            }
            total += score(slice);
            // The comparison must stay strict. Any total reached halfway, or with a slice that
            // scores 0, was already reached by a shorter pattern earlier in the list. The winner
            // therefore holds only scoring slices that lie within the hand, which Split relies on
            // when it copies them. On a tie the earlier pattern stays: in 9d 9s X Ks X both 9d 9s
            // X and X Ks X score 23.
            if (total > bestTotal) {
                bestTotal = total;
                best = &pattern;
            }
        }
    }
    return best ? *best : Pattern();
}

HandEvaluator::ResultOf<const Piece*> Split(const Hand& cards) {
    std::vector<Seen> hand;
    for (std::size_t i = 0; i < cards.size() && i < LargestHand; ++i) {
        hand.push_back({cards[i] ? cards[i]->no : AbsentNo, cards[i]});
    }
    HandEvaluator::ResultOf<const Piece*> result;
    // Sized for all cards, not just the first eleven, so that the rest are collected as deadwood
    // below.
    std::vector<bool> melded(cards.size());
    for (const Slice& slice : BestPattern(hand)) {
        result.melds.emplace_back(cards.begin() + slice.start, cards.begin() + slice.start + slice.length);
        std::fill_n(melded.begin() + slice.start, slice.length, true);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!melded[i]) {
            result.deadWoodCards.push_back(cards[i]);
            const int value = HandEvaluator::GetCardScore(cards[i] ? cards[i]->no : AbsentNo);
            result.deadWoodScore += value;
            result.biggestDeadWoodScore = std::max(result.biggestDeadWoodScore, value);
        }
    }
    return result;
}

} // namespace reference

/// Hands of every kind that the split meets, and some that it should survive.
class Dealer {
public:
    Hand Deal() {
        // Sizes run from 0 to 12, one more than the split considers for melds.
        const int size = Below(13);
        const int jokers = Below(4) == 0 ? Below(5) : 0;
        // Half are drawn from five neighbouring ranks, where melds overlap most.
        const int ranks = Below(2) == 0 ? 5 : RankCount;
        const int lowest = Below(RankCount - ranks + 1);
        std::vector<int> numbers;
        for (int no = 0; no < JokerNo; ++no) {
            if (RankOf(no) >= lowest && RankOf(no) < lowest + ranks) {
                numbers.push_back(no);
            }
        }
        std::ranges::shuffle(numbers, _random);
        // Five ranks still offer 20 cards, so this only ever shortens the list. If more jokers
        // than cards were drawn, no naturals remain and the loop below stops at the wanted size.
        numbers.resize(std::max(size - jokers, 0));
        // Sorted, the naturals hold the most melds; the jokers then fall between them.
        if (Below(2) == 0) {
            numbers = SorterDefault::Sort(numbers);
        }
        Hand hand;
        for (const int no : numbers) {
            hand.push_back(&_pieces[no][0]);
        }
        for (int joker = 0; joker < jokers && std::ssize(hand) < size; ++joker) {
            // The two joker objects take turns, so a third joker is the first object again.
            hand.insert(hand.begin() + Below(static_cast<int>(hand.size()) + 1), &_pieces[JokerNo][joker % 2]);
        }
        if (!hand.empty() && Below(20) == 0) {
            Mistreat(hand);
        }
        return hand;
    }

private:
    // The bound must be at least 1, which is why Mistreat may only get a hand that is not empty.
    int Below(int bound) { return static_cast<int>(_random() % static_cast<unsigned>(bound)); }

    /// A missing card, a card object twice, or a second object of a card's number.
    void Mistreat(Hand& hand) {
        const int at = Below(static_cast<int>(hand.size()));
        const int from = Below(static_cast<int>(hand.size()));
        switch (Below(3)) {
        case 0:
            hand[at] = nullptr;
            break;
        case 1:
            hand[at] = hand[from];
            break;
        default:
            hand[at] = hand[from] ? &_pieces[hand[from]->no][1] : nullptr;
            break;
        }
    }

    // The fixed seed deals the same hands on each run of one build, so a failure can be repeated.
    std::mt19937 _random{2101};
    // Two objects for each number, the joker's included. Deal takes the first object of a natural;
    // the second comes in through Mistreat.
    std::array<std::array<Piece, 2>, JokerNo + 1> _pieces = [] {
        std::array<std::array<Piece, 2>, JokerNo + 1> pieces;
        for (int no = 0; no <= JokerNo; ++no) {
            pieces[no] = {Piece{no}, Piece{no}};
        }
        return pieces;
    }();
};

TEST(HandEvaluator, SplitsEveryKindOfHandAsTheWalkOverAllPatternsDoes) {
    constexpr int HandCount = 30000;
    Dealer dealer;
    for (int i = 0; i < HandCount; ++i) {
        const Hand hand = dealer.Deal();
        const auto expected = reference::Split(hand);
        const auto result = HandEvaluator::SplitIntoMelds(hand);
        const auto names = [&] {
            std::string text;
            for (const Piece* card : hand) {
                text += card ? fmt::format("{} ", card->no) : "- ";
            }
            return text;
        };
        // The melds hold pointers, so a split that picks the other object of the same number fails
        // too. The hand is written out only on failure.
        ASSERT_EQ(result.melds, expected.melds) << names();
        ASSERT_EQ(result.deadWoodCards, expected.deadWoodCards) << names();
        ASSERT_EQ(result.deadWoodScore, expected.deadWoodScore) << names();
        ASSERT_EQ(result.biggestDeadWoodScore, expected.biggestDeadWoodScore) << names();
    }
}

} // namespace
