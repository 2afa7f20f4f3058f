#include <fstream>

#include <nlohmann/json.hpp>

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "support/TableJourney.h"

using server::Move;

namespace {

/// Where in a match the game is killed.
enum class Moment { Deal, Pass, Draw, Discard, Show, BetweenHands };
constexpr Moment Moments[] = {Moment::Deal,    Moment::Pass, Moment::Draw,
                              Moment::Discard, Moment::Show, Moment::BetweenHands};
constexpr int KillsPerSeed = 5;
/// Enough for several hands, in case the moment does not come in the first.
constexpr int MostMoves = 300;
/// Into the pause after a hand, and well before the next deal.
constexpr double IntoThePause = 6;

/// What a kill must leave as it was, as the server sees it.
struct Standing {
    bool playing = false;
    std::vector<int> hand;
    std::vector<int> opponentHand;
    std::vector<int> discards;
    int stockCount = 0;
    int score = 0;
    int opponentScore = 0;
    std::int64_t jackpot = 0;
    std::int64_t money = 0;
    std::int64_t opponentMoney = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Standing, playing, hand, opponentHand, discards, stockCount, score, opponentScore,
                                   jackpot, money, opponentMoney)

std::vector<int> Sorted(std::vector<int> cards) {
    std::ranges::sort(cards);
    return cards;
}

/// The game and its own server, killed at moments of a match over and over and started again on the same data.
class TableRestartTest : public TableJourney, public testing::WithParamInterface<int> {
protected:
    TableRestartTest() { options.seed = GetParam(); }

    std::filesystem::path StandingFile() const { return options.dataDirectory.parent_path() / "standing.json"; }

    Standing Now() const {
        const server::TableView view = View();
        return {
            .playing = view.playing,
            .hand = Sorted(view.hand),
            .opponentHand = Sorted(view.opponentHand),
            .discards = view.discards,
            .stockCount = view.stockCount,
            .score = view.score,
            .opponentScore = view.opponentScore,
            .jackpot = view.jackpot,
            .money = Server().Money(PlayerId()),
            .opponentMoney = Server().Money(view.opponentId),
        };
    }

    void KillAt(Moment moment) {
        PlayUntil(moment);
        std::ofstream(StandingFile()) << nlohmann::json{{"moment", moment}, {"standing", Now()}}.dump();
        Crash();
    }

    /// Starts the game again, which signs in and goes straight back to the table as it was left.
    void ComeBack() {
        std::ifstream file(StandingFile());
        const nlohmann::json left = nlohmann::json::parse(file);
        const Standing before = left.at("standing").get<Standing>();
        const auto moment = left.at("moment").get<Moment>();
        Launch();
        // Until the check is done, the house player keeps still.
        Server().SetBotIdle(true);
        // A hand dealt at the kill has yet to start, and between hands the next may begin.
        WaitForTheTableAgain(moment == Moment::Deal || !before.playing);
        EXPECT_EQ(nlohmann::json(Now()), left.at("standing")) << "The kill changed the table";
        WaitUntil("the balance is shown", [&] { return Me::Player.Money == before.money; });
        if (before.playing) {
            WaitUntil("the hand is shown", [&] { return Sorted(Hand()) == before.hand; });
            ExpectAgreesWithServer();
        } else {
            WaitUntil("the table is shown", [] { return Manager().playerSeat->Player.has_value(); });
            // After a match, the table waits for the next with the scores at 0.
            if (const server::TableView view = View(); std::max(view.score, view.opponentScore) < view.targetScore) {
                ExpectScoresAgree(view);
            }
        }
        Server().SetBotIdle(false);
    }

    bool MayMove() const {
        return State() == "PlayerTurnState" && View().myTurn && !Cards().dragController->draggingCard;
    }

    /// Plays the bot's choices by pointer, and starts the next match when one ends, until the moment has come.
    void PlayUntil(Moment moment) {
        std::optional<Move::Kind> last;
        const auto reached = [&] {
            switch (moment) {
            case Moment::Deal:
                return State() == "DealingState";
            case Moment::Pass:
                return last == Move::Kind::Pass;
            case Moment::Draw:
                return last == Move::Kind::DrawStock || last == Move::Kind::DrawDiscard;
            case Moment::Discard:
                return last == Move::Kind::Throw;
            case Moment::Show:
            case Moment::BetweenHands:
                return HandIsOver() && !View().playing;
            }
            return false;
        };
        for (int moves = 0; !reached(); ++moves) {
            ASSERT_LT(moves, MostMoves) << "The moment never came";
            WaitUntil(
                "the player's move or the moment", [&] { return reached() || MayMove() || MayRematch(); },
                3 * Patience);
            if (reached()) {
                break;
            }
            if (MayRematch()) {
                Tap("RematchButton");
                Tap("ReadyButton");
                continue;
            }
            const server::TableView view = View();
            ASSERT_TRUE(view.advice.has_value());
            Play(*view.advice);
            WaitUntil("the server has taken the move", [&] { return !View().myTurn || View().hand != view.hand; });
            last = view.advice->kind;
        }
        if (moment == Moment::BetweenHands) {
            Step(IntoThePause);
            ASSERT_FALSE(View().playing);
        }
    }

    static bool MayRematch() { return CanTap("RematchButton"); }
};

TEST_P(TableRestartTest, EveryKillReturnsToTheSameHandWithTheSameChips) {
    for (int kill = 0; kill < KillsPerSeed; ++kill) {
        const Moment moment = Moments[static_cast<std::size_t>(GetParam() + kill) % std::size(Moments)];
        SCOPED_TRACE(fmt::format("kill {}", kill));
        InEarlierRun([&] {
            if (kill == 0) {
                SitDown();
            } else {
                ComeBack();
            }
            KillAt(moment);
        });
    }
    ComeBack();
    // Play goes on from where it was.
    PlayUntil(Moment::Discard);
    ExpectAgreesWithServer();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableRestartTest, testing::Values(1, 2, 3, 4));

} // namespace
