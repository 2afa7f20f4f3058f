/*
 * Checks how the evaluator cuts a hand into melds and deadwood, first for hands given as card
 * numbers and then for pointers to card objects. A table of hands pins the split and its scores,
 * and further tests cover the value of single cards and the choice of a joker to discard. Melds
 * are expected from neighbouring cards, so the order of a hand is part of the input.
 */
#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"

#include <gmock/gmock.h>

#include "support/CardNames.h"

using Brindlewood::HandEvaluator;
using testing::ElementsAre;

TEST(HandEvaluator, SplitsAHandInItsOwnOrder) {
    // Deadwood counts an ace as 1 and court cards and jokers as 10. X As 2s leaves 10 + 1 + 2 =
    // 13, because a joker before the ace would need a rank below it.
    const struct {
        const char* hand;
        std::vector<const char*> melds;
        const char* deadwood;
        int score;
        int biggest;
    } cases[] = {
        {"", {}, "", 0, 0},
        {"3s 4s 5s 6s 7s 8s", {"3s 4s 5s 6s 7s 8s"}, "", 0, 0},
        {"7s 6s 5s Kh", {"7s 6s 5s"}, "Kh", 10, 10},
        {"5s 7s 6s", {}, "5s 7s 6s", 18, 7},
        {"Qs Ks Ah", {}, "Qs Ks Ah", 21, 10},
        {"Qs Ks X", {}, "Qs Ks X", 30, 10},
        {"X Qs Ks", {"X Qs Ks"}, "", 0, 0},
        {"As 2s X", {"As 2s X"}, "", 0, 0},
        {"X As 2s", {}, "X As 2s", 13, 10},
        {"Ks X X", {"Ks X X"}, "", 0, 0},
        {"X X As", {"X X As"}, "", 0, 0},
        {"7s 7h 7c 7d", {"7s 7h 7c 7d"}, "", 0, 0},
        {"7s 7h 8s 7c", {}, "7s 7h 8s 7c", 29, 8},
        // The meld score decides, although X Ks X would leave less.
        {"9d 9s X Ks X", {"9d 9s X"}, "Ks X", 20, 10},
        {"2d 4s 5s 6s Jh 9s 9h 9c Kc Qc Jc", {"4s 5s 6s", "9s 9h 9c", "Kc Qc Jc"}, "2d Jh", 12, 10},
        {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs", {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js"}, "Qs", 10, 10},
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
    // Thirteen numbers make a suit, so 13 is an ace again, while jack (10), king (51) and joker
    // (52) stop at 10.
    for (const auto& [no, score] : {std::pair{0, 1}, {9, 10}, {10, 10}, {13, 1}, {51, 10}, {52, 10}, {-1, 0}}) {
        EXPECT_EQ(HandEvaluator::GetCardScore(no), score) << no;
    }
}

TEST(HandEvaluator, AnswersWithTheCardObjectsAndTellsThemApart) {
    struct Piece {
        int no;
        int No() const { return no; }
    } a{6}, b{19}, c{32}, joker{52};

    // 6, 19 and 32 lie 13 apart, which makes them three sevens.
    EXPECT_THAT(HandEvaluator::SplitIntoMelds(std::vector{&a, &b, &c}).melds, ElementsAre(ElementsAre(&a, &b, &c)));
    EXPECT_TRUE(HandEvaluator::SplitIntoMelds(std::vector{&a, &a, &c}).melds.empty());

    // Without the joker the three hands leave a set of sevens, a lone seven worth 7, and two
    // sevens worth 14; the last one yields no discard.
    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &b, &c, &joker}), &joker);
    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &joker}), &joker);
    EXPECT_EQ(HandEvaluator::FindJokerToDiscard(std::vector{&a, &b, &joker}), std::nullopt);
}
