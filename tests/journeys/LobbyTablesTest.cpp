#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/TableKind.h"
#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"
#include "Game/Scripts/Lobby/TableList/TableListItem.h"
#include "Game/Scripts/Lobby/TableList/TableListManager.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "support/Journey.h"

namespace {

class LobbyTablesTest : public Journey {
protected:
    static TableListManager& List() { return *Scenes::Find<TableListManager>(); }

    static const TableListItem& Centre() {
        TableListManager& list = List();
        return *list.tableListItemArray.at(static_cast<size_t>(list.tableSlider->SelectedPanel()));
    }
    static std::string CentrePath() { return "Table" + std::to_string(List().tableSlider->SelectedPanel()); }

    static int SeatedAtCentre() {
        const auto& table = Centre().Table();
        return table ? (table->Seat0 && table->Seat0->Id ? 1 : 0) + (table->Seat1 && table->Seat1->Id ? 1 : 0) : -1;
    }

    void OpenTables() {
        Tap("TablesButton");
        WaitForDialogs({"TableListManager"});
        WaitUntil("the tables are shown", [] { return SeatedAtCentre() > 0; });
    }

    /// Turns the ring by its arrow until the table in the middle has that many players.
    void BrowseTo(int seated) {
        for (int turns = 0; SeatedAtCentre() != seated; ++turns) {
            ASSERT_LT(turns, 12) << "no table with " << seated << " players";
            Tap("NextTableButton");
            Step(0.8);
        }
    }
};

} // namespace

TEST_F(LobbyTablesTest, TheRingWrapsAFullTableSaysSoAndTheNextSeatsThePlayer) {
    SignIn();
    OpenTables();
    const auto tables = static_cast<int>(Lobbies::CurrentLobbyTableList.size());
    ASSERT_GE(tables, 5);
    const int first = Centre().Table()->Id;
    for (int turn = 1; turn <= tables; ++turn) {
        Tap("NextTableButton");
        Step(0.8);
        const int expected = Lobbies::CurrentLobbyTableList.at(static_cast<size_t>(turn % tables)).Id;
        EXPECT_EQ(Centre().Table()->Id, expected) << "after " << turn << " turns";
    }
    EXPECT_EQ(Centre().Table()->Id, first);

    BrowseTo(2);
    Tap(CentrePath() + "/Props/Footer/JoinButton");
    WaitUntil("the table-full message shows", [] { return List().errorPanel->IsPlaying(); });
    WaitForState("IdleState");
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");

    BrowseTo(1);
    const int chosen = Centre().Table()->Id;
    Tap(CentrePath() + "/Props/Footer/JoinButton");
    WaitForScene("TableScene");
    WaitUntil("the player sits", [this] { return Server().TableOf(PlayerId()).has_value(); });
    EXPECT_EQ(Server().TableOf(PlayerId())->id, chosen);
}

TEST_F(LobbyTablesTest, ATableIsCreatedWithTheTypedBetAndRulesWhichARestartRemembers) {
    InEarlierRun([this] {
        SignIn();
        Tap("CreateButton");
        WaitForDialogs({"CreateTableManager"});
        Fill("BetField", "700");
        Tap("Score2");
        Tap("RushSwitch");
        Tap("JokerSwitch");
        Tap("CreateTableButton");
        WaitForScene("TableScene");
        WaitUntil("the table stands", [this] { return Server().TableOf(PlayerId()).has_value(); });
        const server::TableView table = *Server().TableOf(PlayerId());
        EXPECT_EQ(table.bet, 700);
        EXPECT_EQ(table.targetScore, 150);
        EXPECT_EQ(table.flags, TableKind::RushBit | TableKind::JokerBit);
    });
    SignIn();
    Tap("CreateButton");
    WaitForDialogs({"CreateTableManager"});
    Step(0.5);
    const CreateTableManager& create = *Scenes::Find<CreateTableManager>();
    EXPECT_EQ(create.GetScore(), 150);
    EXPECT_EQ(create.GetFlags(), TableKind::RushBit | TableKind::JokerBit);
    EXPECT_EQ(create.Bet(), 400) << "the bet is proposed anew from the money";
}

TEST_F(LobbyTablesTest, AnInvitationIsAcceptedFromItsToast) {
    SignIn();
    const int host = Server().HouseInvites(PlayerId());
    ASSERT_NE(host, 0);
    Tap("AcceptButton");
    WaitForScene("TableScene");
    WaitUntil("the player sits with the host", [this, host] {
        const auto table = Server().TableOf(PlayerId());
        return table && table->opponentId == host;
    });
}

TEST_F(LobbyTablesTest, QuickTurnsOfTheLobbySliderJoinOnlyTheLastLobby) {
    SignIn();
    Server().SetMoney(PlayerId(), 50'000);
    Step(1);
    OpenTables();
    const auto joins = [this] {
        std::vector<std::string> lobbies;
        for (const Dynamic& command : Server().Commands(PlayerId())) {
            const std::string target = command.ToString("target").value_or("");
            if (command.ToInt("c") == GameNetwork::Get && target.size() == 1) {
                lobbies.push_back(target);
            }
        }
        return lobbies;
    };
    const size_t before = joins().size();
    Tap("TableList/Container/Panel/Body/Lobbies/HigherStakesButton");
    Tap("TableList/Container/Panel/Body/Lobbies/HigherStakesButton");
    WaitUntil("the dearer lobby's tables show", [] { return Lobbies::CurrentLobbyId == "2"; });
    Step(1);
    const auto after = joins();
    ASSERT_EQ(after.size(), before + 1) << testing::PrintToString(after);
    EXPECT_EQ(after.back(), "2");
    WaitUntil("its tables are listed", [] { return SeatedAtCentre() > 0 && Centre().Table()->Bet >= 10'000; });
}
