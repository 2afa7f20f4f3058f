#include "support/Journey.h"

namespace {

/// A dialog that the lobby's screen opens with one of its buttons, and the control that closes it again.
struct Doorway {
    std::string_view opener;
    std::string dialog;
    std::string_view closer = "CloseButton";
};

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
        Tap(doorway.opener);
        WaitForDialogs({doorway.dialog});
        EXPECT_EQ(State(), "DialogState");
        Step(1);
        Tap(doorway.closer);
        WaitForDialogs({});
        WaitForState("IdleState");
        WaitForPressPoint("PlayNowButton");
    }
}

TEST_F(LobbyDialogs, AnUnreadableAnswerForTheMissionsTextsLeavesThemOutAndTheDialogStillOpens) {
    Launch();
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
