/*
 * Drives the lobby's start-up flow from launch to idle. The remote lobby_flow_order names the
 * steps by number and sets their order, and the tests follow them by the client's state and its
 * open dialogs. Across the orders used here, 1 is the greeting, 2 the daily bonus guide, 3 the
 * missions guide, 7 the notifications prompt and 6 the rate prompt. The settings are assigned
 * before the client launches. InEarlierRun plays a first run, and the code after it launches again
 * on what that run stored.
 */
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Model/DateTime.h"
#include "Corvane/Model/Me.h"
#include "support/Journey.h"

namespace {

/// The tutorials first, then the two prompts, which are due at once for a new player.
constexpr const char* FlowSettings = R"({"remote": {
    "lobby_flow_order": [1, 2, 3, 7, 6],
    "rate_config": {"MinWinStreak": 0, "IntervalInMinutes": 600, "MinLevel": 0},
    "stay_up_to_date_config": {"MinWinStreak": 0, "IntervalInMinutes": 600}}})";

class StartUpFlowTest : public Journey {
protected:
    /// Launches, signs in as a guest and waits for the lobby, which may be busy with its prompts.
    void ReachLobby() {
        Launch();
        // The qualifier is needed: this method hides the one it calls, and a bare ReachLobby()
        // would call itself without end.
        Journey::ReachLobby();
    }

    void ExpectStep(std::string_view state, const std::string& dialog) {
        WaitForState(state);
        WaitForDialogs({dialog});
    }

    void ExpectIdleWithNothingOpen() {
        WaitForState("IdleState");
        // One look at the idle state could fall between two steps, so three more seconds pass in
        // which a late dialog would show itself.
        Step(3);
        EXPECT_EQ(State(), "IdleState");
        EXPECT_TRUE(Dialogs().empty()) << testing::PrintToString(Dialogs());
    }
};

} // namespace

TEST_F(StartUpFlowTest, ANewPlayerIsGuidedThenPromptedInTheRemoteOrderAndNotAgainAfterARestart) {
    settings = FlowSettings;
    InEarlierRun([this] {
        ReachLobby();
        ExpectStep("TutorialState", "Tutorial");
        Tap("HelloButton");
        // The guide's play-now button stands exactly over the lobby's own.
        const Rect copy = NodeNamed("Tutorial/Container/PlayNowButton").WorldRect();
        const Rect original = NodeNamed("PlayButtons/PlayNowButton").WorldRect();
        EXPECT_NEAR(copy.min.x, original.min.x, 0.5f);
        EXPECT_NEAR(copy.min.y, original.min.y, 0.5f);
        EXPECT_NEAR(copy.max.x, original.max.x, 0.5f);
        EXPECT_NEAR(copy.max.y, original.max.y, 0.5f);
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        EXPECT_TRUE(Me::PlayedTutorial());
        // The bonus ripens while the player is still at the table, so that the guide in the lobby
        // finds one to claim.
        Server().RipenBonus(PlayerId(), "time");
        Tap("LeaveButton");
        WaitForScene("LobbyScene");

        ExpectStep("DailyBonusTutorialState", "DailyBonusTutorial");
        const int64_t before = Server().Money(PlayerId());
        Tap("DailyBonusButton");
        Tap("ClaimButton");
        WaitForText("THANKS!");
        EXPECT_GT(Server().Money(PlayerId()), before);
        EXPECT_EQ(State(), "DailyBonusTutorialState");
        Tap("CloseButton");
        // The paid claim has ended this visit's flow; the rest of it waits for the next.
        WaitForState("IdleState");
        EXPECT_TRUE(Dialogs().empty());
        // A trip to the table and back begins a new lobby visit, in which the flow goes on at step
        // 3 because 1 and 2 are done.
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        Tap("LeaveButton");
        WaitForScene("LobbyScene");

        ExpectStep("MissionsTutorialState", "MissionsTutorial");
        Tap("GuideMissionsButton");
        WaitForDialogs({"MissionManager"});
        EXPECT_EQ(State(), "MissionsTutorialState");
        Tap("CloseButton");

        ExpectStep("StayUpToDateState", "StayUpToDateManager");
        Tap("LaterButton");
        ExpectStep("RateState", "RateManager");
        // Nothing is tapped on the rate prompt; the flow must still come to rest by itself.
        ExpectIdleWithNothingOpen();
        EXPECT_TRUE(Me::PlayedDailyBonusTutorial());
        EXPECT_TRUE(Me::PlayedMissionsTutorial());
    });
    // The second run has the same five steps in its order, but the guides are marked as played and
    // both prompts were shown well within their 600 minutes.
    ReachLobby();
    ExpectIdleWithNothingOpen();
}

TEST_F(StartUpFlowTest, ClosingTheGreetingRetiresItAndTheTimeBonusGuideFollows) {
    settings = R"({"remote": {"lobby_flow_order": [1, 2]}})";
    InEarlierRun([this] {
        ReachLobby();
        ExpectStep("TutorialState", "Tutorial");
        Tap("Tutorial/Container/CloseButton");
        ExpectStep("DailyBonusTutorialState", "DailyBonusTutorial");
        EXPECT_TRUE(Me::PlayedTutorial());
    });
    // The bonus guide was left open; the greeting does not come back before it.
    ReachLobby();
    ExpectStep("DailyBonusTutorialState", "DailyBonusTutorial");
}

TEST_F(StartUpFlowTest, AMalformedOrderStillEndsIdle) {
    // The outer JSON is valid, so the settings load; only the order is broken, being a string that
    // holds an unclosed list with a word in it.
    settings = R"({"remote": {"lobby_flow_order": "[3, \"seven\", 99"}})";
    ReachLobby();
    ExpectIdleWithNothingOpen();
}

TEST_F(StartUpFlowTest, StepsThatAreNotDuePassStraightToIdle) {
    // Steps 6 and 7 come without their config blocks, and step 2 without the greeting before it;
    // none of them may hold up the flow.
    settings = R"({"remote": {"lobby_flow_order": [4, 5, 6, 7, 2]}})";
    ReachLobby();
    ExpectIdleWithNothingOpen();
}

TEST_F(StartUpFlowTest, TurningNotificationsOnOpensTheDeviceSettingsAndThePromptTimesAreKept) {
    settings = R"({"remote": {
        "lobby_flow_order": [7, 6],
        "rate_config": {"MinWinStreak": 0, "IntervalInMinutes": 600, "MinLevel": 0},
        "stay_up_to_date_config": {"MinWinStreak": 0, "IntervalInMinutes": 600}}})";
    InEarlierRun([this] {
        ReachLobby();
        ExpectStep("StayUpToDateState", "StayUpToDateManager");
        Tap("EnableButton");
        WaitUntil("the device's notification settings open", [] { return CanTap("NotificationsSwitch"); });
        // This moment lies after the first prompt opened and before the player returns, so it
        // separates the two stored times: notifications prompt <= settingsSeen < rate prompt <=
        // rateSeen.
        const DateTime settingsSeen = DateTime::Now();
        Step(2);
        EXPECT_EQ(State(), "StayUpToDateState") << "the next prompt waits for the player's return";
        Tap("NotificationsSwitch");
        Tap("NotificationsDoneButton");
        WaitUntil("the notifications are allowed", [] { return PushNotificationManager::NotificationEnabled; });

        // Each prompt keeps the time it opened: the rate prompt after the player's return.
        WaitForState("RateState");
        const DateTime rateSeen = DateTime::Now();
        EXPECT_LE(Me::LastStayUpToDateShowTime(), settingsSeen);
        EXPECT_GT(Me::LastRateShowTime(), settingsSeen);
        EXPECT_LE(Me::LastRateShowTime(), rateSeen);
        ExpectIdleWithNothingOpen();
    });
    ReachLobby();
    ExpectIdleWithNothingOpen();
    // A default DateTime is the lower bound, so the check fails if the restart lost the stored
    // time.
    EXPECT_GT(Me::LastRateShowTime(), DateTime{}) << "stored across the restart";
    EXPECT_GT(Me::LastStayUpToDateShowTime(), DateTime{});
}
