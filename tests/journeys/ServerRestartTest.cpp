#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "support/SteppedProgram.h"
#include "support/TableJourney.h"

namespace {

/// What the player sees of the table, which a restart of the server must leave as it was.
struct Sight {
    std::vector<int> hand;
    std::vector<int> discards;
    int stockCount = 0;
    int score = 0;
    int opponentScore = 0;
    std::int64_t money = 0;
    std::int64_t opponentMoney = 0;
};

[[maybe_unused]] void to_json(nlohmann::json& json, const Sight& sight) {
    json = {{"hand", sight.hand},
            {"discards", sight.discards},
            {"stockCount", sight.stockCount},
            {"score", sight.score},
            {"opponentScore", sight.opponentScore},
            {"money", sight.money},
            {"opponentMoney", sight.opponentMoney}};
}

std::vector<int> Sorted(std::vector<int> cards) {
    std::ranges::sort(cards);
    return cards;
}

/// The server program, killed under the running game and started again on its data folder. It deals from the
/// journey's seed, so that every run plays the same hand: from some deals the house ends the hand in its first turn,
/// and the table that comes back then opens a new one.
class ServerRestartTest : public TableJourney {
protected:
    ServerRestartTest()
        : server(std::make_shared<ServerProgramInStep>(options.dataDirectory.parent_path() / "server",
                                                       std::vector{fmt::format("--seed={}", *options.seed)})) {
        options.api = server->ApiUrl();
        setup.remote = server;
    }

    /// Kills the server, which the game shows, and starts it again, which the game finds by itself.
    void Restart() {
        server->Kill();
        WaitUntil("the connection overlay shows", [] { return IsVisible("ConnectionOverlay/Dialog"); });
        Step(1);
        server->Start();
        WaitUntil("the connection is back", [] { return !IsVisible("ConnectionOverlay/Dialog"); }, 2 * Patience);
    }

    static bool OnTurn() {
        const CardLayer& cards = Cards();
        return State() == "PlayerTurnState" && !cards.dragController->draggingCard &&
               !std::ranges::any_of(cards.TurnSequences, &Sequence::IsAlive);
    }

    void WaitForTurn() { WaitUntil("the player is on turn", OnTurn, 3 * Patience); }

    /// Draws from the stock and throws the last card of the hand, by pointer.
    void PlayATurn() {
        WaitForTurn();
        if (Manager().CanPlayerPass()) {
            // Whoever had the up-card offered first, the other is on turn after the player's pass.
            TapActionButton();
            WaitForState("OpponentTurnState");
            WaitForTurn();
        }
        TapStock();
        // The card is known once the server has answered the draw.
        WaitUntil("the card is drawn", [] { return Hand().size() == 11 && OnTurn(); });
        Discard(Hand().front());
        WaitForState("OpponentTurnState");
    }

    static Sight Now() {
        const TableManager& table = Manager();
        return {
            .hand = Sorted(Hand()),
            .discards = NumbersOf(Cards().throwPile->Cards),
            .stockCount = Cards().deckPile->Count(),
            .score = table.playerSeat->seatScore->score,
            .opponentScore = table.opponentSeat->seatScore->score,
            .money = Me::Player.Money,
            .opponentMoney = table.opponentSeat->Player.value().Money,
        };
    }

    std::shared_ptr<ServerProgramInStep> server;
};

TEST_F(ServerRestartTest, AKilledServerStartedAgainFindsTheGameWhereItWas) {
    SignIn();
    const std::int64_t money = Me::Player.Money;
    Restart();
    WaitForState("IdleState");
    EXPECT_EQ(Me::Player.Money, money);

    Tap("PlayNowButton");
    WaitForScene("TableScene");
    PlayATurn();
    // On the player's turn the house cannot move, so the table stays as it was left.
    WaitForTurn();
    // A hand whose first move is still to come is announced again after the restart, as it should be.
    ASSERT_FALSE(Manager().IsHandOpening()) << "The deal ended the hand before the restart";
    const Sight before = Now();
    Restart();
    bool sawStart = false;
    WaitUntil("the hand is laid out again", [&] {
        sawStart = sawStart || IsVisible("YouStart") || IsVisible("OpponentStarts");
        return OnTurn() && Manager().opponentSeat->Player.has_value();
    });
    EXPECT_EQ(Scenes::ActiveName(), "TableScene");
    EXPECT_FALSE(sawStart);
    EXPECT_EQ(nlohmann::json(Now()), nlohmann::json(before));

    // And play goes on.
    PlayATurn();
    WaitForTurn();
    EXPECT_EQ(Hand().size(), 10U);
}

} // namespace
