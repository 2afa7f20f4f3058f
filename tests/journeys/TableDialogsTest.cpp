/*
 * Opens and closes the dialogs behind the table's controls, first alone at the table and then
 * during the player's turn. The two lists differ because the same control can lead elsewhere: the
 * opponent's seat opens the invitations while it is empty and a profile card once someone sits
 * there. The house is therefore kept away for the first walk and let in for the second.
 */
#include "Corvane/Model/Me.h"
#include "support/TableJourney.h"

namespace {

/// Alone at the table, the seat across invites a player; the stickers wait for an opponent.
const std::vector<Doorway> AloneDoorways{
    {"MenuButton", "TableMenu", "TableMenu/Container/Dimmer"},
    {"OpponentSeat", "TableInviteManager"},
    {"PlayerSeat", "ProfileCard"},
    {"MissionsButton", "MissionManager"},
};

const std::vector<Doorway> PlayingDoorways{
    {"ChatButton", "StickerNGifts", "StickerNGifts/Container/Dimmer"},
    {"OpponentSeat", "ProfileCard"},
    {"MenuButton", "TableMenu"},
};

class TableDialogs : public TableJourney {
protected:
    void WalkThrough(const std::vector<Doorway>& doorways) {
        // The state is read once, before the first doorway, so a dialog that ends the waiting or
        // the turn fails at its own opener.
        const std::string state = State();
        for (const Doorway& doorway : doorways) {
            SCOPED_TRACE(doorway.opener);
            PassThrough(doorway);
            EXPECT_EQ(State(), state);
        }
    }
};

TEST_F(TableDialogs, EachOfTheTablesControlsOpensItsDialogAndThePlayerCanCloseItAgain) {
    SignIn();
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitForState("WaitingState");
    WalkThrough(AloneDoorways);

    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    Server().SetHouseJoins(true);
    SitDown();
    WaitForMyTurn(4 * Patience);
    WalkThrough(PlayingDoorways);

    // The store opens at the table when a gift costs more than the player has.
    Server().SetMoney(PlayerId(), 40);
    WaitUntil("the client knows", [] { return Me::Player.Money == 40; });
    Tap("ChatButton");
    Tap("GiftsTab");
    Tap("Gift0");
    WaitForDialogs({"StoreManager"});
    Step(1);
    Tap("Store/Container/Panel/CloseButton");
    WaitForDialogs({});

    Tap("MenuButton");
    Tap("LeaveTableButton");
    WaitForDialogs({"SureToExit"});
    Tap("StayButton");
    WaitForDialogs({});
    // Neither the store nor the declined exit may have cost the player the turn.
    EXPECT_EQ(State(), "PlayerTurnState");
}

} // namespace
