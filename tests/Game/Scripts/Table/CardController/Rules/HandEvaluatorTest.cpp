#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"

using Brindlewood::HandEvaluator;
using testing::ElementsAre;

TEST(HandEvaluator, SplitsAHandInItsOwnOrder) {
    const struct {
        const char* hand;
        std::vector<const char*> melds;
        const char* deadwood;
        int score;
        int biggest;
    } cases[] = {
        {"", {}, "", 0, 0},
        {"3c 4c 5c 6c 7c 8c", {"3c 4c 5c 6c 7c 8c"}, "", 0, 0},
        {"7c 6c 5c Kd", {"7c 6c 5c"}, "Kd", 10, 10},
        {"5c 7c 6c", {}, "5c 7c 6c", 18, 7},
        {"Qc Kc Ad", {}, "Qc Kc Ad", 21, 10},
        {"Qc Kc X", {}, "Qc Kc X", 30, 10},
        {"X Qc Kc", {"X Qc Kc"}, "", 0, 0},
        {"Ac 2c X", {"Ac 2c X"}, "", 0, 0},
        {"X Ac 2c", {}, "X Ac 2c", 13, 10},
        {"Kc X X", {"Kc X X"}, "", 0, 0},
        {"X X Ac", {"X X Ac"}, "", 0, 0},
        {"7c 7d 7h 7s", {"7c 7d 7h 7s"}, "", 0, 0},
        {"7c 7d 8c 7h", {}, "7c 7d 8c 7h", 29, 8},
        // The meld score decides, although X Kc X would leave less.
        {"9s 9c X Kc X", {"9s 9c X"}, "Kc X", 20, 10},
        {"2s 4c 5c 6c Jd 9c 9d 9h Kh Qh Jh", {"4c 5c 6c", "9c 9d 9h", "Kh Qh Jh"}, "2s Jd", 12, 10},
        {"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc", {"Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc"}, "Qc", 10, 10},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.hand);
        const auto result = HandEvaluator::SplitIntoMelds(CardsNamed(expected.hand));
        std::vector<std::vector<int>> melds;
        std::ranges::transform(expected.melds, std::back_inserter(melds), CardsNamed);
        EXPECT_EQ(result.melds, melds);
        EXPECT_EQ(result.deadWoodCards, CardsNamed(expected.deadwood));
        EXPECT_EQ(result.deadWoodScore, expected.score);
        EXPECT_EQ(result.biggestDeadWoodScore, expected.biggest);
    }
}

TEST(HandEvaluator, ValuesSingleCards) {
    for (const auto& [no, score] : {std::pair{0, 1}, {9, 10}, {10, 10}, {13, 1}, {51, 10}, {52, 10}, {-1, 0}}) {
        EXPECT_EQ(HandEvaluator::GetCardScore(no), score) << no;
    }
}

TEST(HandEvaluator, AnswersWithTheCardObjectsAndTellsThemApart) {
    struct Piece {
        int no;
        int No() const { return no; }
    } a{6}, b{19}, c{32}, joker{52};

    EXPECT_THAT(HandEvaluator::SplitIntoMelds(std::vector{&a, &b, &c}).melds, ElementsAre(ElementsAre(&a, &b, &c)));
    EXPECT_TRUE(HandEvaluator::SplitIntoMelds(std::vector{&a, &a, &c}).melds.empty());

    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &b, &c, &joker}), &joker);
    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &joker}), &joker);
    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &b, &joker}), std::nullopt);
}
