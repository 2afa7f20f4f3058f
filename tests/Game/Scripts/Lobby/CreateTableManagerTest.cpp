#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Manager = CreateTableManager;

TEST(CreateTableManager, ProposesATenthOfTheMoneyInWholeMinimumBetsWithinTheLimits) {
    const struct {
        int64_t money, minBet, maxBet, proposed;
    } cases[] = {
        {12'345, 100, 5'000, 1'200},
        {1'000'000, 100, 50'000, 50'000},
        {500, 100, 5'000, 100},
        {5'000, 200, 1'000, 400},
        // Past the precision of a float, which would put the bet a chip above the limit.
        {100'000'000'000, 1, 9'999'999'999, 9'999'999'999},
        {-50, 100, 5'000, 100},
        {12'345, 0, 5'000, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Manager::ProposedBet(test.money, test.minBet, test.maxBet), test.proposed) << test.money;
    }
}

TEST(CreateTableManager, ReadsABetWithAnyGroupSeparatorAndNothingElse) {
    const struct {
        std::string_view text;
        int64_t bet;
    } cases[] = {
        {"2,750", 2'750},
        {"2.750", 2'750},
        {"2 750", 2'750},
        {"1\u00a0234\u00a0567", 1'234'567},
        {"12'000", 12'000},
        {"9999999", 9'999'999},
        {"letters", 0},
        {"12k", 0},
        {"-500", 0},
        {"", 0},
        {"99999999999999999999999", std::numeric_limits<int64_t>::max()},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Manager::ReadBet(test.text), test.bet) << test.text;
    }
}

TEST(CreateTableManager, StoresTheChoicesUnderTheirOwnNamesInOrder) {
    const Manager::Settings settings{100, true, false, true};
    EXPECT_EQ(ToJsonText(settings), R"({"Score":100,"StraightGin":true,"Rush":false,"Joker":true})");
    const auto read = FromJsonText<Manager::Settings>(R"({"Score":250,"Rush":true})");
    EXPECT_EQ(read.Score, 250);
    EXPECT_TRUE(read.Rush);
    EXPECT_FALSE(read.StraightGin);
}

} // namespace
