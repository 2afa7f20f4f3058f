/*
 * Plays whole matches against the local server under several rule flags and from either seat. Both
 * scores are raised to 38 of 50 so that few hands are needed; each hand is then played out and the
 * scores compared until the manager reports the end of the match. The result, the rematch and the
 * reset score are checked last.
 */
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "support/TableJourney.h"

namespace {

constexpr int Straight = 1;
constexpr int Rush = 4;
constexpr int Jokers = 8;
constexpr int TargetScore = 50;
/// Close enough to the target that a hand or two ends the match.
constexpr int ScoreBeforeTheEnd = TargetScore - 12;
/// A hand of straight gin can run through the stock more than once.
constexpr double LongestHand = 600;

struct MatchCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    int flags;
    int seat;
};

class WholeMatchTest : public TableJourney, public testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatchTest, FollowsTheServerMoveByMoveThenShowsTheResultAndPlaysAgain) {
    SitDown(GetParam().flags, GetParam().seat);
    WaitForMyTurn(4 * Patience);
    // The scores reach the table with a snapshot, as after a reconnection.
    Server().SetScores(PlayerId(), ScoreBeforeTheEnd, ScoreBeforeTheEnd);
    TableManager::GetTableRefresh();
    Step(0.5);

    int hands = 0;
    while (true) {
        ++hands;
        // Waits until the finished hand has given way to a new one, so that the same hand is not
        // counted twice.
        WaitUntil("a hand is being played", [this] { return View().playing && !HandIsOver(); }, 2 * Patience);
        PlayOutHand();
        WaitForState("GameOverState", LongestHand);
        ExpectScoresAgree(View());
        if (Manager().isGameOver) {
            break;
        }
        // Bounds the loop, so a match whose scores never reach the target fails after ten hands.
        ASSERT_LT(hands, 10) << "The match does not end";
    }

    EXPECT_FALSE(View().playing);
    EXPECT_TRUE(IsVisible("RematchButton"));
    const bool won = View().score >= TargetScore;
    EXPECT_TRUE(Shows(won ? "YOU WIN!" : "YOU LOST")) << testing::PrintToString(VisibleTexts());
    Tap("RematchButton");
    WaitForState("StartingState");
    EXPECT_FALSE(IsVisible("RematchButton"));
    Tap("ReadyButton");
    WaitForState("DealingState", 2 * Patience);
    // The rematch starts from zero and must not carry over the raised score.
    EXPECT_EQ(Manager().playerSeat->seatScore->score, 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, WholeMatchTest,
                         testing::Values(MatchCase{"PlainFirstSeat", 0, 0}, MatchCase{"PlainSecondSeat", 0, 1},
                                         MatchCase{"StraightGin", Straight, 1}, MatchCase{"Jokers", Jokers, 0},
                                         MatchCase{"Rush", Rush, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
