/*
 * Runs the table list dialog against lobby data held in static fields and checks which tables its
 * panels show. The fixture fills those fields, a test puts tables in with Open(), and Showing()
 * reads the left, selected and right panels back as table ids. Scroll() and Refresh() are followed
 * by frames before the panels are read again. As the lobby data outlives a test, the destructor
 * empties it.
 */
#include "Game/Scripts/Lobby/TableList/TableListManager.h"

#include <gmock/gmock.h>

#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Game/Scenes/Lobby/TableListDialog.h"
#include "Game/Scripts/Lobby/TableList/TableListItem.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Util/LocaleFormatters.h"
#include "Platform/UI/Label.h"
#include "support/InterfaceTest.h"

using testing::ElementsAre;

namespace {

class TableListManagerTest : public InterfaceTest {
protected:
    // Money of 5,000 is well above the lobby's lowest bet of 200, so the lobby counts as
    // affordable unless a test lowers it.
    TableListManagerTest() {
        RegisterLocaleFormatters();
        auto lobby = std::make_shared<Lobbies::Lobby>();
        lobby->Id = "0";
        lobby->Params.MinBet = 200;
        lobby->Params.MaxBet = 1'000;
        Lobbies::List = {lobby};
        Lobbies::CurrentLobbyId = "0";
        Lobbies::TableListLobbyId = "0";
        Me::Player.Money = 5'000;
    }
    // Me::Player.Money is left as it is, since the constructor sets it anew for the next test.
    ~TableListManagerTest() override {
        Lobbies::List.clear();
        Lobbies::CurrentLobbyTableList.clear();
        Lobbies::CurrentLobbyId.reset();
        Lobbies::TableListLobbyId.clear();
    }

    // With seat1 left out the table has at most one player. The bet of 200 lies within the limits
    // that the constructor gives the lobby.
    static Lobbies::Table Table(int id, std::optional<Player> seat0, std::optional<Player> seat1 = std::nullopt) {
        Lobbies::Table table;
        table.Id = id;
        table.Bet = 200;
        table.Seat0 = std::move(seat0);
        table.Seat1 = std::move(seat1);
        return table;
    }
    static Player Someone(int id) {
        Player player;
        player.Id = id;
        player.Nick = "P" + std::to_string(id);
        return player;
    }

    void Open(std::vector<Lobbies::Table> tables) {
        Lobbies::CurrentLobbyTableList = std::move(tables);
        list.TestOpen();
        Seconds(1);
    }

    /// The table that each panel shows, from the left of the selected one; 0 for none.
    std::vector<int> Showing() const {
        std::vector<int> ids;
        for (const int panel : {list.LeftPanel(), list.tableSlider->SelectedPanel(), list.RightPanel()}) {
            const auto& table = list.tableListItemArray.at(static_cast<size_t>(panel))->Table();
            // A panel holding no table at all gives -1, so the zeros expected in the tests come
            // from a table object whose Id is 0.
            ids.push_back(table ? table->Id : -1);
        }
        return ids;
    }

    // Initialised before the constructor body runs, so the dialog already exists when the lobby
    // and the money are filled in.
    TableListManager& list = BuildTableListDialog(screen);
};

} // namespace

// Follows one selection through scrolling and three changes of the list, each building on the
// state that the last one left.
TEST_F(TableListManagerTest, AFreshListKeepsTheTableInTheMiddleOrItsPlaceWhenItHasGone) {
    const auto tables = [](std::vector<int> ids) {
        std::vector<Lobbies::Table> list;
        for (const int id : ids) {
            list.push_back(Table(id, Someone(10 + id)));
        }
        return list;
    };
    Open(tables({1, 2, 3, 4, 5}));
    // The list is a ring: the left neighbour of the first table is the last one, 5.
    EXPECT_THAT(Showing(), ElementsAre(5, 1, 2));
    list.Scroll(true);
    Frames(2);
    EXPECT_THAT(Showing(), ElementsAre(1, 2, 3));
    // Two scrolls without a frame between them both count: from table 2 back to 1, then round the
    // end to 5.
    list.Scroll(false);
    list.Scroll(false);
    Frames(2);
    EXPECT_THAT(Showing(), ElementsAre(4, 5, 1));

    // Table 5 moves from index 4 to index 5. The selection follows the id, so its right neighbour
    // is now the first table, 6.
    Lobbies::CurrentLobbyTableList = tables({6, 1, 2, 3, 4, 5});
    list.Refresh();
    Frames(2);
    EXPECT_THAT(Showing(), ElementsAre(4, 5, 6)) << "the same table, where it now stands in the list";
    // Table 5 is gone and its index 5 lies past the end of five tables, so the selection falls
    // back to index 4, which is table 4.
    Lobbies::CurrentLobbyTableList = tables({6, 1, 2, 3, 4});
    list.Refresh();
    Frames(2);
    EXPECT_THAT(Showing(), ElementsAre(3, 4, 6)) << "its place, the last of the shorter list";
    Lobbies::CurrentLobbyTableList = tables({7});
    list.Refresh();
    Frames(2);
    EXPECT_THAT(Showing(), ElementsAre(0, 7, 0)) << "never a place beyond the tables listed";
}

TEST_F(TableListManagerTest, AShortListIsFilledWithTablesThatNobodySitsAt) {
    Open({Table(7, std::nullopt, Someone(21))});
    EXPECT_THAT(Showing(), ElementsAre(0, 7, 0));
    const TableListItem& left = *list.tableListItemArray.at(static_cast<size_t>(list.LeftPanel()));
    EXPECT_TRUE(left.notAvailable->ActiveSelf());
    EXPECT_FALSE(left.tablePropsContainer->ActiveSelf());
}

TEST_F(TableListManagerTest, ALonePlayerSitsOnTheRightFacingTheFreeSeat) {
    // The lone player is stored in Seat0 but is expected in panel 1, with panel 0 left free. At
    // the full table the seats keep their own sides: Seat0 in panel 0, Seat1 in panel 1.
    Open({Table(3, Someone(31)), Table(4, Someone(41), Someone(42))});
    const TableListItem& lone = *list.tableListItemArray.at(static_cast<size_t>(list.tableSlider->SelectedPanel()));
    EXPECT_FALSE(lone.playerPanels[0]->ActiveSelf());
    EXPECT_TRUE(lone.noPlayerPanels[0]->ActiveSelf());
    EXPECT_EQ(lone.seatNicks[1]->String(), "P31");

    list.Scroll(true);
    Frames(2);
    // The selected panel is looked up again because scrolling selects another panel; the reference
    // taken before would still name the old one.
    const TableListItem& full = *list.tableListItemArray.at(static_cast<size_t>(list.tableSlider->SelectedPanel()));
    EXPECT_EQ(full.seatNicks[0]->String(), "P41");
    EXPECT_EQ(full.seatNicks[1]->String(), "P42");
}

TEST_F(TableListManagerTest, ALobbyThePlayerCannotAffordIsLockedWithoutTheTablesOfTheLobbyJoinedLast) {
    Me::Player.Money = 100;
    // The current lobby stays "0" while the listed tables now belong to "1", so table 1 must not
    // appear. The money of 100 is below the lowest bet of 200, which locks the lobby.
    Lobbies::TableListLobbyId = "1";
    Open({Table(1, Someone(11))});
    EXPECT_TRUE(list.locked->ActiveSelf());
    EXPECT_THAT(Showing(), ElementsAre(0, 0, 0));
}
