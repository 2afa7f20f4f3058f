/*
 * Exercises the ways to a table from the lobby: turning through the ring of cards, changing the
 * stakes, creating a table and accepting an invitation. The helpers read the open list through its
 * slider, whose selected panel says which card is in the middle, and the tests compare that card
 * with the model's list of the current lobby's tables. The server's record of commands shows what
 * was really requested, and its view of the player shows whether a table was made. Most helpers
 * need the list to be open, so OpenTables comes before them.
 */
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
    // The full path picks the button inside the table list, since the lobby's own pager has a
    // button of the same name.
    static constexpr const char* HigherStakesButton = "TableList/Container/Panel/Body/Lobbies/HigherStakesButton";

    static TableListManager& List() { return *Scenes::Find<TableListManager>(); }

    // The slider's panel number is also the index into the card array. It is looked up at each
    // call because a turn changes it.
    static const TableListItem& Centre() {
        TableListManager& list = List();
        return *list.tableListItemArray.at(static_cast<size_t>(list.tableSlider->SelectedPanel()));
    }

    // Gives -1 for a card without a table, otherwise 0, 1 or 2. A seat whose player has the id 0
    // counts as free.
    static int SeatedAtCentre() {
        const auto& table = Centre().Table();
        return table ? (table->Seat0 && table->Seat0->Id ? 1 : 0) + (table->Seat1 && table->Seat1->Id ? 1 : 0) : -1;
    }

    void OpenTables() {
        Tap("TablesButton");
        WaitForDialogs({"TableListManager"});
        // More than 0 rules out both a card that has no table yet (-1) and a table without players
        // (0).
        WaitUntil("the tables are shown", [] { return SeatedAtCentre() > 0; });
    }

    // The number is that of the panel, not the id of the table it happens to show.
    static std::string JoinButton(int panel) { return "Table" + std::to_string(panel) + "/Props/Footer/JoinButton"; }
    static std::string CentreJoinButton() { return JoinButton(List().tableSlider->SelectedPanel()); }

    static bool AnyLoaderShown() {
        return std::ranges::any_of(List().tableListItemArray,
                                   [](const auto& item) { return inspect::IsVisible(*item->loader); });
    }

    /// The requests for the current lobby's tables that the player has sent.
    size_t TableListRequests() const {
        // Counts from the start of the record, so a caller notes the number first and compares
        // later ones with it.
        return static_cast<size_t>(std::ranges::count_if(Server().Commands(PlayerId()), [](const Dynamic& command) {
            return command.ToInt("c") == GameNetwork::Get && command.ToString("target") == "table-list";
        }));
    }

    /// Raises the stakes of the open list until it shows a lobby that the player cannot afford. With the first chips,
    /// that is the third.
    void RaiseStakesToALockedLobby() {
        constexpr int MostTurns = 4;
        // The lock is looked for before each tap, so a lobby that is already locked is left alone.
        // After four taps without a lock the test gives up.
        for (int turns = 0; !IsVisible("Carousel/Locked"); ++turns) {
            if (turns == MostTurns) {
                GiveUp("No lobby is locked");
            }
            Tap(HigherStakesButton);
            Step(1);
        }
    }

    /// Turns the ring by its arrow until the table in the middle has that many players.
    void BrowseTo(int seated) {
        constexpr int MostTurns = 12;
        // A card without a table gives -1 and is passed over like any other mismatch. After twelve
        // turns the test gives up instead of circling for ever.
        for (int turns = 0; SeatedAtCentre() != seated; ++turns) {
            if (turns == MostTurns) {
                GiveUp(fmt::format("No table with {} players", seated));
            }
            Tap("NextTableButton");
            // Lets the ring come to rest, so that the selected panel is the one in the middle when
            // it is read again.
            Step(0.8);
        }
    }

    /// Turns to a table where one player waits, and sits down opposite them.
    void JoinATableOfOne() {
        BrowseTo(1);
        // The id is kept before the tap, because joining leaves the lobby and its cards behind.
        const int chosen = Centre().Table()->Id;
        Tap(CentreJoinButton());
        WaitToSitAt(chosen);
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
        // The remainder wraps the position: with 5 tables, turn 4 expects index 4 and turn 5 is
        // back at index 0.
        const int expected = Lobbies::CurrentLobbyTableList.at(static_cast<size_t>(turn % tables)).Id;
        EXPECT_EQ(Centre().Table()->Id, expected) << "after " << turn << " turns";
    }
    EXPECT_EQ(Centre().Table()->Id, first);

    // Both seats are taken, so the server has to refuse the join.
    BrowseTo(2);
    Tap(CentreJoinButton());
    // Once the curtain is up, the player reads why the lobby came back.
    WaitForPressPoint("NextTableButton");
    // Full opacity within one second shows that the message has faded in and has not come and gone
    // behind the curtain.
    WaitUntil("the table-full message shows", [] { return List().errorPanel->group->Alpha() == 1; }, 1);
    EXPECT_EQ(State(), "DialogState") << "the table list is still open";
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");

    // Starts from the list that the refusal left open, which shows that it can still be used.
    JoinATableOfOne();
}

TEST_F(LobbyTablesTest, TheListRefreshesInPlaceAndKeepsTheTableThatThePlayerTurnedTo) {
    SignIn();
    OpenTables();
    Tap("NextTableButton");
    Step(0.8);
    Tap("NextTableButton");
    Step(0.8);
    const int chosen = Centre().Table()->Id;
    // The turned-to table has to differ from the first, or a refresh that sent the ring back to
    // the start would go unnoticed.
    ASSERT_NE(chosen, Lobbies::CurrentLobbyTableList.front().Id);
    const size_t asked = TableListRequests();
    bool flashed = false;
    WaitUntil("two fresh lists have come", [&] {
        // Remembers a loader seen at any look during the wait, since it could be gone again by the
        // end.
        flashed = flashed || AnyLoaderShown();
        return TableListRequests() >= asked + 2;
    });
    // The wait counted requests sent and not answers, so the last list gets a second to arrive.
    Step(1);
    EXPECT_FALSE(flashed) << "the cards went back to their loaders";
    EXPECT_EQ(Centre().Table()->Id, chosen);
    Tap("NextTableButton");
    Step(0.8);
    // The neighbour is sought in the list as it stands after the refreshes, which may differ from
    // the one the player started with.
    const auto after = std::ranges::find(Lobbies::CurrentLobbyTableList, chosen, &Lobbies::Table::Id) + 1;
    ASSERT_NE(after, Lobbies::CurrentLobbyTableList.end());
    EXPECT_EQ(Centre().Table()->Id, after->Id) << "the ring turns on from where it stood";
}

TEST_F(LobbyTablesTest, ALockedLobbyCoversTheWholeRingAndLeavesNoCardOfTheLastLobbyToSitAt) {
    SignIn();
    OpenTables();
    RaiseStakesToALockedLobby();
    Step(1);
    const int64_t minBet = Lobbies::CurrentLobby()->Params.MinBet;
    for (int panel = 0; panel < 3; ++panel) {
        SCOPED_TRACE(panel);
        const auto& table = List().tableListItemArray.at(static_cast<size_t>(panel))->Table();
        // Passes for a card without a table, with the id 0 or with a bet that fits this lobby. A
        // lower bet gives away a card left over from the cheaper lobby.
        EXPECT_FALSE(table && table->Id != 0 && table->Bet < minBet) << "a table of the lobby before: " << table->Id;
        EXPECT_FALSE(CanTap(JoinButton(panel)));
    }
    EXPECT_FALSE(CanTap("NextTableButton"));
    // The lock takes the press and opens the store on top, while the list stays open beneath it.
    Tap("Carousel/Locked");
    WaitForDialogs({"TableListManager", "StoreManager"});
}

TEST_F(LobbyTablesTest, ALockedLobbyThatThePlayerCanAffordAfterAllShowsItsOwnTables) {
    SignIn();
    OpenTables();
    RaiseStakesToALockedLobby();
    // Kept to show that the chips alone opened this lobby and that the list did not move to
    // another one.
    const std::string shown = Lobbies::CurrentLobbyId.value_or("");
    const int64_t minBet = Lobbies::CurrentLobby()->Params.MinBet;
    // Chips come while the lobby is on show, as from the store that its lock opens.
    Server().SetMoney(PlayerId(), 50 * minBet);
    WaitUntil("the lobby's own tables show", [&] {
        const auto& table = Centre().Table();
        // The id and the bet are checked as well as the lock, because the lock could go before the
        // lobby's own tables have come.
        return !IsVisible("Carousel/Locked") && table && table->Id != 0 && table->Bet >= minBet;
    });
    EXPECT_EQ(Lobbies::CurrentLobbyId, shown);
    JoinATableOfOne();
}

TEST_F(LobbyTablesTest, ABetRefusedByThePressOnCreateMakesNoTableUntilItIsMended) {
    SignIn();
    Tap("CreateButton");
    WaitForDialogs({"CreateTableManager"});
    Step(0.5);
    Fill("BetField", "1.5");
    // Create is pressed with the refused text still in the field, so the press itself has to catch
    // it.
    Tap("CreateTableButton");
    WaitForText("A bet is a whole number of chips", 2);
    // Gives a wrongly made table time to appear before the dialog, the scene and the server are
    // checked.
    Step(1);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"CreateTableManager"});
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    EXPECT_FALSE(Server().TableOf(PlayerId()).has_value()) << "a table at a bet that the player did not type";
    EXPECT_EQ(TextOf("BetField"), "1.5") << "the player sees what was refused";

    Fill("BetField", "700");
    Tap("CreateTableButton");
    WaitForScene("TableScene");
    WaitUntil("the table stands", [this] { return Server().TableOf(PlayerId()).has_value(); });
    EXPECT_EQ(Server().TableOf(PlayerId())->bet, 700);
}

TEST_F(LobbyTablesTest, ATableIsCreatedWithTheTypedBetAndRulesWhichARestartRemembers) {
    InEarlierRun([this] {
        SignIn();
        Tap("CreateButton");
        WaitForDialogs({"CreateTableManager"});
        const int64_t proposed = Scenes::Find<CreateTableManager>()->Bet();
        // A bet is whole chips: anything else is refused in words and leaves the bet as it was.
        for (const char* typed : {"1.5", "abc99999", "27,50"}) {
            SCOPED_TRACE(typed);
            Fill("BetField", typed);
            // Choosing a score takes the player out of the field, and the refusal has to come from
            // that alone, without a press on Create.
            Tap("Score1");
            WaitForText("A bet is a whole number of chips", 2);
            EXPECT_EQ(Scenes::Find<CreateTableManager>()->Bet(), proposed);
        }
        Fill("BetField", "700");
        // Replaces the Score1 chosen in the loop. The server reports this choice as a target score
        // of 150.
        Tap("Score2");
        Tap("RushSwitch");
        Tap("JokerSwitch");
        Tap("CreateTableButton");
        WaitForScene("TableScene");
        WaitUntil("the table stands", [this] { return Server().TableOf(PlayerId()).has_value(); });
        const server::TableView table = *Server().TableOf(PlayerId());
        EXPECT_EQ(table.bet, 700);
        EXPECT_EQ(table.targetScore, 150);
        // Equality also proves that no flag besides these two was set.
        EXPECT_EQ(table.flags, TableKind::RushBit | TableKind::JokerBit);
    });
    SignIn();
    Tap("CreateButton");
    WaitForDialogs({"CreateTableManager"});
    Step(0.5);
    const CreateTableManager& create = *Scenes::Find<CreateTableManager>();
    // The score and the rules survive the restart, whereas the bet of 700 does not: 400 is
    // proposed in its place.
    EXPECT_EQ(create.GetScore(), 150);
    EXPECT_EQ(create.GetFlags(), TableKind::RushBit | TableKind::JokerBit);
    EXPECT_EQ(create.Bet(), 400) << "the bet is proposed anew from the money";
}

TEST_F(LobbyTablesTest, AnInvitationIsAcceptedFromItsToast) {
    SignIn();
    const int host = Server().HouseInvites(PlayerId());
    // The seat is checked against this host, so the invitation has to have one.
    ASSERT_NE(host, 0);
    Tap("AcceptButton");
    WaitToSitWith(host);
}

TEST_F(LobbyTablesTest, QuickTurnsOfTheLobbySliderJoinOnlyTheLastLobby) {
    SignIn();
    // The starting chips leave lobby 2 locked, and its tables are expected to play for 10,000 or
    // more. The second lets the new balance reach the client.
    Server().SetMoney(PlayerId(), 50'000);
    Step(1);
    OpenTables();
    const auto joins = [this] {
        std::vector<std::string> lobbies;
        for (const Dynamic& command : Server().Commands(PlayerId())) {
            const std::string target = command.ToString("target").value_or("");
            // Lobby numbers have one character here, which keeps out other Get targets such as
            // "table-list".
            if (command.ToInt("c") == GameNetwork::Get && target.size() == 1) {
                lobbies.push_back(target);
            }
        }
        return lobbies;
    };
    const size_t before = joins().size();
    Tap(HigherStakesButton);
    // The second tap follows without a pause, so the slider passes lobby 1 on the way to lobby 2.
    // The join count may rise by one and no more.
    Tap(HigherStakesButton);
    WaitUntil("the dearer lobby's tables show", [] { return Lobbies::CurrentLobbyId == "2"; });
    // Leaves time for a late request for the lobby that was passed over.
    Step(1);
    const auto after = joins();
    ASSERT_EQ(after.size(), before + 1) << testing::PrintToString(after);
    EXPECT_EQ(after.back(), "2");
    // The seat count comes first because it is above 0 only when the card has a table, which makes
    // the read of its bet valid.
    WaitUntil("its tables are listed", [] { return SeatedAtCentre() > 0 && Centre().Table()->Bet >= 10'000; });

    // A dot under the lobby's name is a way to its lobby as well.
    TapNth("LobbyDots/Dot", 0);
    WaitUntil("the first lobby's tables show", [] { return Lobbies::CurrentLobbyId == "0"; });
    Step(1);
    EXPECT_EQ(joins().back(), "0");
}
