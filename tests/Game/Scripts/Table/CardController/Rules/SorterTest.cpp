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

std::vector<HandEvaluator::SeenCard> Seen(const JokerTrial::Meld& meld) {
    std::vector<HandEvaluator::SeenCard> cards;
    for (const JokerTrial::Card& card : meld) {
        cards.push_back({card.No(), &card});
    }
    return cards;
}

} // namespace

TEST(SorterDefault, PutsMeldsFirst) {
    const Example examples[] = {
        {"", ""},
        {"Qs 2c Kd 7h", "2c 7h Qs Kd"},
        {"Qc Kc Ad 2d", "Ad 2d Qc Kc"},
        {"Jh Qh Kh Ks Kd", "Kd Kh Ks Jh Qh"},
        {"2c 2d 2h 3c 3d 3h 4c 4d 4h Ks Kh", "4c 4d 4h 3c 3d 3h 2c 2d 2h Kh Ks"},
        {"5c 5d 5h 5s 6c 7c 6d 7d 8d 9d", "6d 7d 8d 9d 5c 6c 7c 5d 5h 5s"},
        {"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc", "Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc"},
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
        best = std::min(best, JokerTrial(naturals, jokers, SorterJoker::OptionsOfTrial(number)).Score());
    }
    return best;
}

TEST(SorterJoker, PutsJokersWhereTheyCompleteMelds) {
    constexpr int Unstated = 1;
    const struct {
        const char* hand;
        const char* sorted;
        int score;
    } examples[] = {
        {"Ac 2c X 5d 6d 7d 9h 9s Kc Qd", "5d 6d 7d 9h 9s X Ac 2c Qd Kc", -20036},
        {"Jc Qc Kc X 3d 7h 7s 2h 9d 5s", "Jc Qc Kc 7h 7s X 2h 3d 5s 9d", Unstated},
        {"Kc X Qc 5d 5h 5s 2c 8d 8h Ts", "X Qc Kc 5d 5h 5s 2c 8d 8h Ts", Unstated},
        {"Jc Qc Kc X 2d 4h 6s 8d Th 3s", "X Jc Qc Kc 2d 3s 4h 6s 8d Th", Unstated},
        {"X 4c 6c 9d 9h Ks X 2d 5h 8s", "4c X 6c 9d 9h X 2d 5h 8s Ks", Unstated},
        {"X 2c 6c Tc 3d 7d Jd 4h 8h Qh 5s", "X 2c 3d 4h 5s 6c 7d 8h Tc Jd Qh", 10000},
        {"X X 2c 6c Tc 3d 7d Jd 4h 8h Qh", "X X Qh 2c 3d 4h 6c 7d 8h Tc Jd", Unstated},
    };
    for (const auto& [hand, sorted, score] : examples) {
        EXPECT_EQ(SorterJoker::Sort(CardsNamed(hand)), CardsNamed(sorted)) << hand;
        if (score != Unstated) {
            EXPECT_EQ(BestScore(CardsNamed(hand)), score) << hand;
        }
    }
}

TEST(Sorters, ReturnEachCardOnce) {
    std::vector<int> deck(54, JokerNo);
    std::generate_n(deck.begin(), JokerNo, [no = 0]() mutable { return no++; });
    std::vector<std::vector<int>> hands{deck, {52, 52, 52, 52}, {3, 3, 3, 4, 5, 52}, {-1, -2, 999, 0, 1, 2}};
    for (const int size : {10, 11}) {
        for (const int jokers : {0, 1, 2}) {
            std::ranges::copy(RandomHands(200, size, jokers), std::back_inserter(hands));
        }
    }
    for (const std::vector<int>& hand : hands) {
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
                ASSERT_EQ(trial.Result().Size(), size);
                for (const JokerTrial::Meld& run : trial.Runs()) {
                    ASSERT_GT(HandEvaluator::RunCheck(Seen(run), false), 0) << "trial " << number;
                }
                for (const JokerTrial::Meld& set : trial.Sets()) {
                    ASSERT_GT(HandEvaluator::SetCheck(Seen(set)), 0) << "trial " << number;
                }
            }
        }
    }
}
