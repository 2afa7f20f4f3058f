/*
 * Plays whole matches between strategies and checks that cards, points and chips add up, then
 * tests single rules of a Round move by move. PlayMatch deals hands until the Match reports a
 * payout, and PlayHand asks the player whose turn it is for a move until the hand is over. The
 * generators are seeded, so a failure can be repeated. The tests of single rules fix the deal
 * through Stacked instead.
 */
#include "LocalServer/Game/Match.h"

#include <gmock/gmock.h>

#include "LocalServer/Game/Bot.h"
#include "support/CardNames.h"

namespace server {
namespace {

using enum Move::Kind;
using Strategy = std::function<Move(const Round&)>;

void CheckEveryCardIsThere(const Round& round, const Rules& rules) {
    std::array<int, Joker + 1> seen{};
    int count = round.StockCount();
    for (const Cards* cards : {&round.Hand(0), &round.Hand(1), &round.Discards()}) {
        for (const Card card : *cards) {
            // Both jokers share one number, so that number may turn up twice. The stock is hidden
            // and enters through its count alone.
            ASSERT_LE(++seen.at(card), card == Joker ? 2 : 1);
            ++count;
        }
    }
    ASSERT_EQ(count, rules.Has(Rules::Jokers) ? 54 : 52);
}

/// On a rush table, time runs out after a random number of moves.
void PlayHand(Round& round, const Rules& rules, Random& random, const std::array<Strategy, 2>& players) {
    // Without the rush rule the time lies beyond the limit of 500 moves below, so it is not
    // called.
    const int timeUpAt = rules.Has(Rules::Rush) ? random.Between(10, 60) : 1000;
    for (int moves = 0; !round.IsOver(); ++moves) {
        ASSERT_LT(moves, 500) << "the hand does not end";
        if (moves >= timeUpAt && !round.HasDrawn()) {
            round.CallTime();
        } else {
            ASSERT_TRUE(round.Play(round.Turn(), players[round.Turn()](round)));
        }
    }
    CheckEveryCardIsThere(round, rules);
}

std::optional<Payout> PlayMatch(Match& match, Random& random, const std::array<Strategy, 2>& players) {
    std::array<int, 2> points{};
    // An ASSERT in PlayHand leaves just that function, so the loop has to look for a failure
    // itself.
    for (int hands = 0; hands < 200 && !testing::Test::HasFailure(); ++hands) {
        match.DealHand(random);
        Round& round = match.CurrentRound();
        PlayHand(round, match.GetRules(), random, players);
        // A hand can end without a result; it scores nothing and the next one is dealt.
        if (round.Result()) {
            points[round.Result()->winner] += round.Result()->points;
            if (const std::optional<Payout> payout = match.ScoreHand()) {
                EXPECT_EQ(match.scores, points);
                return payout;
            }
        }
    }
    return std::nullopt;
}

TEST(Match, AThousandBotMatchesEndWithEveryCardAndChipAccountedFor) {
    constexpr int Bet = 1000;
    Random random(7);
    int jackpots = 0;
    for (int flags = 0; flags <= Rules::AllFlags; ++flags) {
        Match match({.bet = Bet, .targetScore = 50, .flags = flags});
        for (int i = 0; i < 63; ++i) {
            // One Match serves all 63 rounds, so its jackpot carries over. A match that ends with
            // a gin pays it out and sets it back to one bet; any other ending lets it grow.
            const std::int64_t jackpotBefore = match.Jackpot();
            const std::optional<Payout> payout = PlayMatch(match, random, {Bot::Choose, Bot::Choose});
            ASSERT_TRUE(payout) << "flags " << flags << ", match " << i;
            ASSERT_EQ(payout->bet, Bet);
            ASSERT_GE(match.scores[payout->winner], 50);
            ASSERT_LT(match.scores[Other(payout->winner)], 50);
            if (match.CurrentRound().Result()->ending == Ending::Gin) {
                ++jackpots;
                ASSERT_GE(payout->jackpot, jackpotBefore);
                ASSERT_EQ(match.Jackpot(), Bet);
            } else {
                ASSERT_EQ(payout->jackpot, 0);
                ASSERT_GT(match.Jackpot(), jackpotBefore);
            }
        }
    }
    EXPECT_GT(jackpots, 0);
}

TEST(Bot, BeatsARandomLegalPlayerNineTimesInTen) {
    Random random(11);
    const Strategy atRandom = [&](const Round& round) {
        // Offers each kind of move and each card in hand, then strikes out what the round calls
        // illegal.
        std::vector<Move> moves{{Pass}, {DrawStock}, {DrawDiscard}, {Finish}};
        for (const Card card : round.Hand(round.Turn())) {
            moves.push_back({Throw, card});
        }
        std::erase_if(moves, [&](Move move) { return !round.IsLegal(round.Turn(), move); });
        return random.Pick(moves);
    };
    int wins = 0;
    for (int i = 0; i < 96; ++i) {
        Match match({.bet = 1, .targetScore = 100, .flags = i % 16});
        wins += PlayMatch(match, random, {Bot::Choose, atRandom}).value().winner == 0;
    }
    // 87 of 96 is just over nine in ten. The 96 matches go through the 16 values of the flags six
    // times.
    EXPECT_GE(wins, 87);
}

// Cards that the deal leaves open are shuffled from a fixed seed. The tests below count on player
// 0 moving first.
Round Stacked(const Rules& rules, const StackedDeal& deal) {
    Random random(1);
    return {rules, Deal::Shuffle(rules, random, deal, 0)};
}

TEST(Round, AfterTwoPassesTheUpCardIsLockedForOneDraw) {
    Round round = Stacked({}, {});
    EXPECT_FALSE(round.Play(0, {DrawStock}));
    EXPECT_FALSE(round.Play(1, {Pass}));
    ASSERT_TRUE(round.Play(0, {Pass}));
    EXPECT_FALSE(round.Play(1, {DrawStock}));
    ASSERT_TRUE(round.Play(1, {Pass}));

    // With the up card passed by both, player 0 has to draw from the stock. The refused moves must
    // change nothing, or the draw after them would fail.
    for (const Move move : {Move{Pass}, Move{DrawDiscard}, Move{Throw, round.Hand(0)[0]}, Move{Finish}}) {
        EXPECT_FALSE(round.Play(0, move));
    }
    ASSERT_TRUE(round.Play(0, {DrawStock}));
    EXPECT_FALSE(round.Play(0, {DrawStock}));
    EXPECT_FALSE(round.Play(0, {Throw, round.Hand(1)[0]}));
    ASSERT_TRUE(round.Play(0, {Throw, round.Hand(0)[0]}));
    EXPECT_TRUE(round.Play(1, {DrawDiscard}));
}

TEST(Round, TheTakenCardMayNotGoBackAndStraightGinAllowsNoKnock) {
    // The jack completes 9, 10, jack of clubs and leaves 5d and Kd. Throwing the king would leave
    // 5 points, enough for a knock on a normal table but no gin, so the straight rule refuses it.
    const StackedDeal deal{.player = CardsNamed("As 2s 3s 7h 7c 7d 9c Tc 5d Kd"), .upCard = CardNamed("Jc")};
    for (const int flags : {0, +Rules::Straight}) {
        Round round = Stacked({.flags = flags}, deal);
        ASSERT_TRUE(round.Play(0, {DrawDiscard}));
        EXPECT_FALSE(round.Play(0, {Throw, deal.upCard}));
        EXPECT_EQ(round.Play(0, {Finish}), flags == 0);
    }
}

} // namespace
} // namespace server
