/*
 * Opens each dialog of the lobby by its button and closes it again, and checks that a broken
 * answer from the server does not keep the missions dialog from opening.
 */
#include "support/Journey.h"

namespace {

/// The lobby screen's buttons and the dialogs they open.
const std::vector<Doorway> Doorways{
    {"HowToPlayButton", "HowToPlayManager"},   {"SettingsButton", "SettingsDialog", "Dimmer"},
    {"ProfileButton", "ProfileCard"},          {"StoreButton", "StoreManager"},
    {"FriendsButton", "FriendsManager"},       {"LeadersButton", "LeaderBoardManager"},
    {"ReferralButton", "ReferralManager"},     {"MissionsButton", "MissionManager"},
    {"DailyBonusButton", "DailyBonusManager"}, {"TablesButton", "TableListManager"},
    {"CreateButton", "CreateTableManager"},
};

class LobbyDialogs : public Journey {};

TEST_F(LobbyDialogs, EachOfTheLobbysButtonsOpensItsDialogAndThePlayerCanCloseItAgain) {
    SignIn();
    for (const Doorway& doorway : Doorways) {
        SCOPED_TRACE(doorway.dialog);
        // The check runs while the dialog is open. Afterwards the lobby must be idle and its main
        // button within reach, or the next doorway could not be tried.
        PassThrough(doorway, [] { EXPECT_EQ(State(), "DialogState"); });
        WaitForState("IdleState");
        WaitForPressPoint("PlayNowButton");
    }
}

TEST_F(LobbyDialogs, AnUnreadableAnswerForTheMissionsTextsLeavesThemOutAndTheDialogStillOpens) {
    Launch();
    // The fault is set between Launch and SignIn, so that it is in place when signing in asks for
    // the texts.
    Server().SetFault("getEvents", {.kind = server::HttpFault::Kind::Garbage});
    SignIn();
    Step(2);
    EXPECT_TRUE(log.Has("The missions' texts cannot be read"));
    Tap("MissionsButton");
    WaitForDialogs({"MissionManager"});
    Tap("CloseButton");
    WaitForDialogs({});
}

} // namespace
