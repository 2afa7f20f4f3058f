/*
 * Stops a server in the middle of a hand, starts another on the same data and checks that the
 * table comes back with its cards, clocks and chips. The fixture owns the clock and the data
 * folder, which outlive the server, while Start replaces the server and both clients. StartHand
 * brings each test to the same point: Ann has drawn and has yet to throw. Later tests change the
 * stored records while no server runs and check that bad ones are reported and do no harm.
 */
#include <nlohmann/json.hpp>

#include "LocalServer/Game/Cards.h"
#include "LocalServer/Game/Rules.h"
#include "LocalServer/ServerTest.h"
#include "LocalServer/Storage/Database.h"
#include "support/CardNames.h"
#include "support/LogCapture.h"

namespace server {
namespace {

using enum Move::Kind;

// After both pass on the queen, Ann draws Kh, the first card of the stock. A test below has her
// throw that card after the restart, which shows that the drawn card was kept.
const StackedDeal Deal{
    .player = CardsNamed("As 2s 3s 7h 7c 7d 9c Tc Jc Kd"),
    .opponent = CardsNamed("4s 5h 6d 8s 9h Td Qs Ah 2c 2d"),
    .upCard = CardNamed("Qc"),
    .stock = CardsNamed("Kh Ks"),
};

/// Ann and Bob at a table of a server that is stopped and started again on the same data.
class KeptTablesTest : public testing::Test {
protected:
    KeptTablesTest() { Start(); }

    void Stop() {
        // The clients were made with a reference to the server, so they go first.
        ann.reset();
        bob.reset();
        server.reset();
    }

    void Start() {
        Stop();
        // The server reads the fixture's clock and does its work when polled, so no time passes
        // between the calls of a test.
        server.emplace(Options{
            .dataDirectory = directory / "data",
            .sharedKey = ScriptedClient::Setting("sharedKey"),
            .payloadMarker = ScriptedClient::Setting("payloadMarker"),
            .seed = 1,
            .clock = [this] { return now; },
            .stepped = true,
        });
        ann.emplace(*server, "ann");
        bob.emplace(*server, "bob");
    }

    void Wait(Millis time) {
        now += time;
        server->Poll();
    }

    TableView View(ScriptedClient& client) { return server->Controls().TableOf(client.Id()).value(); }

    /// Seats both at a table with a bet of 500, and plays the hand's first moves.
    void StartHand(int flags = 0) {
        server->Controls().QueueDeal(Deal);
        ann->Join().Get("0/create", {{"bet", 500}, {"tsc", 100}, {"tf", flags}});
        bob->Join().Get(fmt::format("0/{}/0", View(*ann).id));
        Wait(8 * Second);
        ann->Play({Pass});
        bob->Play({Pass});
        ann->Play({DrawStock});
    }

    Dynamic SnapshotFor(ScriptedClient& client) {
        // Clears older messages, so that Take finds the table sent in answer to this refresh.
        client.inbox.clear();
        client.Act(Action::Refresh);
        return client.Take("table");
    }

    TempDirectory directory;
    Millis now = 20'000 * Day + 10 * Hour;
    std::optional<LocalServer> server;
    std::optional<ScriptedClient> ann;
    std::optional<ScriptedClient> bob;
};

class KeptHandTest : public KeptTablesTest, public testing::WithParamInterface<int> {};

TEST_P(KeptHandTest, ComesBackAsItWasWithItsClocksStoppedMeanwhile) {
    StartHand(GetParam());
    Wait(3 * Second);
    const Dynamic before = SnapshotFor(*ann);
    const TableView annBefore = View(*ann);
    // The ids are copied now, because Start replaces the clients and the new ones have not signed
    // in yet.
    const auto chips = [&, annId = ann->Id(), bobId = bob->Id()] {
        return std::pair(server->Controls().Money(annId), server->Controls().Money(bobId));
    };
    const auto chipsBefore = chips();

    // While no server runs.
    now += Hour;
    Start();
    ann->Join();
    const Dynamic after = ann->Take("table");
    for (const char* key : {"state", "turn", "rem", "game"}) {
        EXPECT_EQ(after["table"][key], before["table"][key]) << key;
    }
    EXPECT_EQ(after["board"], before["board"]);
    EXPECT_EQ(after["board"]["cards"], annBefore.hand);
    // Three of the 20 seconds of the turn were used before the stop. The hour without a server
    // must not count, so 17 remain.
    EXPECT_EQ(after["table"]["rem"], 17 * Second);
    EXPECT_EQ(chips(), chipsBefore);

    // Play goes on from there, and Bob is told.
    bob->Join();
    bob->inbox.clear();
    ann->Play({Throw, CardNamed("Kh")});
    bob->Sync();
    ASSERT_FALSE(bob->inbox.empty());
    EXPECT_EQ(bob->inbox.back()["card"], CardNamed("Kh"));
    EXPECT_TRUE(View(*bob).myTurn);
}

INSTANTIATE_TEST_SUITE_P(Tables, KeptHandTest, testing::Values(0, Rules::Rush | Rules::Jokers));

TEST_F(KeptTablesTest, ATableWaitsAMinuteForItsPlayerAndThenPlaysOn) {
    StartHand();
    Start();
    bob->Join();
    // Ann stays away. One second short of the minute nothing may have moved, so the up card is
    // still the only discard.
    Wait(59 * Second);
    EXPECT_EQ(View(*bob).discards, CardsNamed("Qc"));
    // Then Ann's turn, and the grace for a late move, run out as if she had dropped, and the server throws for her.
    Wait(1 * Second);
    // None of Ann's 20 seconds were used before the stop, so 21 cover the full turn and the grace.
    Wait(21 * Second);
    EXPECT_EQ(View(*bob).discards.size(), 2U);
    EXPECT_TRUE(View(*bob).myTurn);
}

TEST_F(KeptTablesTest, ARecordThatCannotBeReadLeavesThePlayerInTheLobbyAndItsNumberUnused) {
    StartHand();
    const int tableId = View(*ann).id;
    // Opens the database for one statement at a time, so it is closed again before the next server
    // starts on the file.
    const auto kept = [&] { return Database(directory / "data" / "server.sqlite"); };
    Stop();
    std::string text;
    kept().ForEach("SELECT record FROM kept_tables", {}, [&](const Database::Row& row) { text = row.Text(0); });
    auto record = nlohmann::json::parse(text);
    auto twice = record;
    // Puts the first discard into a hand as well, so the record is well formed but holds one card
    // twice. The cases after it name a version, a lobby and a player that the server does not
    // know.
    twice["round"]["hands"][0][0] = twice["round"]["discards"][0];
    auto later = record;
    later["version"] = 2;
    auto nowhere = record;
    nowhere["lobby"] = 99;
    auto stranger = record;
    stranger["seats"][1] = 987654;

    for (const std::string& damaged : {std::string("{"), std::string(R"({"version": 1})"), twice.dump(), later.dump(),
                                       nowhere.dump(), stranger.dump()}) {
        kept().Run("UPDATE kept_tables SET record = ?", {damaged});
        const LogCapture log;
        Start();
        ann->Join();
        EXPECT_FALSE(ann->Take("l").IsEmpty()) << damaged;
        EXPECT_TRUE(log.Has(fmt::format("kept table {} cannot be restored", tableId))) << damaged;
        ann->Get("0/create", {{"bet", 500}, {"tsc", 100}, {"tf", 0}});
        // The number of the lost table is not given out again, as its record is still stored under
        // it.
        EXPECT_GT(View(*ann).id, tableId);
        // Takes Ann off the new table before the stop, so the next case begins with the old record
        // again.
        ann->Get("0");
        Stop();
    }
}

/// Two records that seat the same players, as no running server writes them: the first is restored, the other is
/// said to be skipped and kept as it was, and nobody's chips move.
TEST_F(KeptTablesTest, ARecordWhosePlayersSitAtAnotherTableIsSkippedAndSaidToBe) {
    StartHand();
    const int tableId = View(*ann).id;
    const Dynamic before = SnapshotFor(*ann);
    const auto chips = [&, annId = ann->Id(), bobId = bob->Id()] {
        return std::pair(server->Controls().Money(annId), server->Controls().Money(bobId));
    };
    const auto chipsBefore = chips();
    Stop();
    const auto kept = [&] { return Database(directory / "data" / "server.sqlite"); };
    std::string text;
    kept().ForEach("SELECT record FROM kept_tables", {}, [&](const Database::Row& row) { text = row.Text(0); });
    auto copy = nlohmann::json::parse(text);
    // The id is the one difference, so both records claim the same two players.
    copy["id"] = tableId + 1;
    kept().Run("INSERT INTO kept_tables (id, record) VALUES (?, ?)", {tableId + 1, copy.dump()});

    const LogCapture log;
    Start();
    EXPECT_TRUE(log.Has(fmt::format("kept table {} is skipped", tableId + 1)));
    // The space after the number keeps it from matching a longer one, as 1 would match 12. The
    // restored table must not be mentioned in the log.
    EXPECT_FALSE(log.Has(fmt::format("kept table {} ", tableId)));
    EXPECT_EQ(chips(), chipsBefore);
    ann->Join();
    EXPECT_EQ(ann->Take("table")["board"], before["board"]);
    EXPECT_EQ(View(*ann).id, tableId);
    Stop();
    int records = 0;
    // Counted after the stop, when the server has had its chance to write: the skipped record is
    // still there beside the restored one.
    kept().ForEach("SELECT id FROM kept_tables", {}, [&](const Database::Row&) { ++records; });
    EXPECT_EQ(records, 2);
}

} // namespace
} // namespace server
