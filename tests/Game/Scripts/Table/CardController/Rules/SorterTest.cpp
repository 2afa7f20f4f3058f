/*
 * Checks the two hand sorters against fixed examples and against rules that must hold for many
 * random hands. For the joker sorter the tests also rerun its numbered trials one by one, building
 * each from the natural cards, a joker count and the options of that number. This shows the
 * winning score and lets the evaluator judge the melds of all trials, not just those of the
 * winner.
 */
#include <gmock/gmock.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"
#include "Game/Scripts/Table/CardController/Rules/SorterJoker.h"
#include "support/CardNames.h"
#include "support/RandomHands.h"

using namespace Brindlewood;

namespace {

struct Example {
    const char* hand;
    const char* sorted;
};

// Pairs each card with its address so that the evaluator can tell equal numbers apart. The result
// points into the meld, which must outlive it.
std::vector<HandEvaluator::SeenCard> Seen(const JokerTrial::Meld& meld) {
    std::vector<HandEvaluator::SeenCard> cards;
    for (const JokerTrial::Card& card : meld) {
        cards.push_back({card.No(), &card});
    }
    return cards;
}

} // namespace

TEST(SorterDefault, PutsMeldsFirst) {
    // Some hands can be melded in two ways. In Jc Qc Kc Kd Kh the run and the set of kings both
    // leave 20 points, and the kings are expected in front.
    const Example examples[] = {
        {"", ""},
        {"Qd 2s Kh 7c", "2s 7c Qd Kh"},
        {"Qs Ks Ah 2h", "Ah 2h Qs Ks"},
        {"Jc Qc Kc Kd Kh", "Kh Kc Kd Jc Qc"},
        {"2s 2h 2c 3s 3h 3c 4s 4h 4c Kd Kc", "4s 4h 4c 3s 3h 3c 2s 2h 2c Kc Kd"},
        {"5s 5h 5c 5d 6s 7s 6h 7h 8h 9h", "6h 7h 8h 9h 5s 6s 7s 5h 5c 5d"},
        {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js", "As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js"},
    };
    for (const auto& [hand, sorted] : examples) {
        EXPECT_EQ(SorterDefault::Sort(CardsNamed(hand)), CardsNamed(sorted)) << hand;
    }
}

/// The score of the winning trial: each meld counts -10000 and a joker left over +10000, then the melded deadwood.
int BestScore(const std::vector<int>& hand) {
    JokerTrial::Cards naturals;
    for (const int no : hand) {
        if (no != JokerNo) {
            naturals.Add(JokerTrial::Card::Natural(no));
        }
    }
    const int jokers = static_cast<int>(std::ranges::count(hand, JokerNo));
    int best = std::numeric_limits<int>::max();
    for (int number = 0; number < SorterJoker::TrialCount; ++number) {
        // The lowest score wins. For the first joker example, two melds give -20000 and their
        // naturals take off 5 + 6 + 7 + 9 + 9 = 36 more, hence -20036. A hand without melds and
        // with one idle joker scores 10000.
        best = std::min(best, JokerTrial(naturals, jokers, SorterJoker::OptionsOfTrial(number)).Score());
    }
    return best;
}

TEST(SorterJoker, PutsJokersWhereTheyCompleteMelds) {
    // Marks rows whose score is not checked. It cannot be mistaken for a real score, which is a
    // multiple of 10000 less a small sum of card values.
    constexpr int Unstated = 1;
    const struct {
        const char* hand;
        const char* sorted;
        int score;
    } examples[] = {
        {"As 2s X 5h 6h 7h 9c 9d Ks Qh", "5h 6h 7h 9c 9d X As 2s Qh Ks", -20036},
        {"Js Qs Ks X 3h 7c 7d 2c 9h 5d", "Js Qs Ks 7c 7d X 2c 3h 5d 9h", Unstated},
        {"Ks X Qs 5h 5c 5d 2s 8h 8c Td", "X Qs Ks 5h 5c 5d 2s 8h 8c Td", Unstated},
        {"Js Qs Ks X 2h 4c 6d 8h Tc 3d", "X Js Qs Ks 2h 3d 4c 6d 8h Tc", Unstated},
        {"X 4s 6s 9h 9c Kd X 2h 5c 8d", "4s X 6s 9h 9c X 2h 5c 8d Kd", Unstated},
        {"X 2s 6s Ts 3h 7h Jh 4c 8c Qc 5d", "X 2s 3h 4c 5d 6s 7h 8c Ts Jh Qc", 10000},
        {"X X 2s 6s Ts 3h 7h Jh 4c 8c Qc", "X X Qc 2s 3h 4c 6s 7h 8c Ts Jh", Unstated},
    };
    for (const auto& [hand, sorted, score] : examples) {
        EXPECT_EQ(SorterJoker::Sort(CardsNamed(hand)), CardsNamed(sorted)) << hand;
        if (score != Unstated) {
            EXPECT_EQ(BestScore(CardsNamed(hand)), score) << hand;
        }
    }
}

TEST(Sorters, ReturnEachCardOnce) {
    // The full deck: 52 naturals, written by the next statement, and two jokers at the end.
    std::vector<int> deck(54, JokerNo);
    std::generate_n(deck.begin(), JokerNo, [no = 0]() mutable { return no++; });
    // Besides the deck, hands of nothing but jokers, with repeated cards and with numbers that are
    // no card; none of these may lose or double an entry.
    std::vector<std::vector<int>> hands{deck, {52, 52, 52, 52}, {3, 3, 3, 4, 5, 52}, {-1, -2, 999, 0, 1, 2}};
    for (const int size : {10, 11}) {
        for (const int jokers : {0, 1, 2}) {
            std::ranges::copy(RandomHands(200, size, jokers), std::back_inserter(hands));
        }
    }
    for (const std::vector<int>& hand : hands) {
        // Play answers with positions, not numbers. In 3 3 3 4 5 52 a position given twice would
        // go unnoticed if only the numbers were compared.
        Order positions(hand.size());
        std::ranges::generate(positions, [position = 0]() mutable { return position++; });
        ASSERT_TRUE(std::ranges::is_permutation(SorterDefault::Play(hand), positions)) << testing::PrintToString(hand);
        ASSERT_TRUE(std::ranges::is_permutation(SorterJoker::Play(hand), positions)) << testing::PrintToString(hand);
    }
}

TEST(SorterJoker, EveryTrialBuildsOnlyMeldsThatTheEvaluatorAccepts) {
    for (const auto& [size, jokers] : {std::pair{10, 0}, {10, 1}, {10, 2}, {11, 0}, {11, 1}, {11, 2}}) {
        for (const std::vector<int>& hand : RandomHands(150, size, jokers)) {
            SCOPED_TRACE(testing::PrintToString(hand));
            JokerTrial::Cards naturals;
            for (const int no : hand) {
                if (no != JokerNo) {
                    naturals.Add(JokerTrial::Card::Natural(no));
                }
            }
            for (int number = 0; number < SorterJoker::TrialCount; ++number) {
                const JokerTrial trial(naturals, jokers, SorterJoker::OptionsOfTrial(number));
                // Jokers are passed as a count, but the result must hold them as well, so its size
                // is that of the whole hand.
                ASSERT_EQ(trial.Result().Size(), size);
                for (const JokerTrial::Meld& run : trial.Runs()) {
                    // The evaluator's check gives a positive score for a meld it accepts. The
                    // trial number in the message tells which options built a bad one.
                    ASSERT_GT(HandEvaluator::RunCheck(Seen(run), false), 0) << "trial " << number;
                }
                for (const JokerTrial::Meld& set : trial.Sets()) {
                    ASSERT_GT(HandEvaluator::SetCheck(Seen(set)), 0) << "trial " << number;
                }
            }
        }
    }
}
