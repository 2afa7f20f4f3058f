/*
 * Drives the developer tools against a running game: the debug panel's rows and buttons, the
 * driver's `invoke` commands and the drag test scene. Panel actions are called directly on a
 * `DebugPanelOptions`, while driver requests go through `RunCommand` in the same process. The
 * results are then read from the screen, from the commands the local server received, or from
 * saved settings. Many actions throw the game back to the login, so the tests wait for its panel
 * before they go on.
 */
#include <nlohmann/json.hpp>

#include "App/Driver/Commands.h"
#include "Corvane/GameConfiguration.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/Util/Dynamic.h"
#include "Game/Scripts/DragTest/cp.h"
#include "Platform/Data/Preferences.h"
#include "Platform/Graphics/Screen.h"
#include "debugpanel/BrinSr.h"
#include "debugpanel/DebugPanelOptions.h"
#include "support/Journey.h"

namespace {

using Json = nlohmann::json;

class DeveloperToolsTest : public Journey {
protected:
    // Set in the constructor because the options must stand before a test body calls `Launch` or
    // `SignIn`.
    DeveloperToolsTest() { options.debug = true; }

    // A reply that is not JSON makes `parse` throw, which fails the test.
    Json Ask(const Json& request) { return Json::parse(RunCommand(Game(), request.dump())); }

    void WaitForLoginPanel() {
        WaitForScene("LoginScene");
        WaitForPressPoint("GuestButton");
    }

    /// Back in through the login's panel, to an idle lobby.
    void SignInAgain() {
        Tap("GuestButton");
        WaitForScene("LobbyScene");
        WaitForState("IdleState");
    }

    /// Presses the panel's button of that name, as it shows it now.
    void Press(std::string_view button) {
        // The list is fetched anew at each press and kept in a local, because `found` points into
        // it.
        std::vector<DebugPanelOptions::Member> members = panel.Members();
        const auto found = std::ranges::find(members, button, &DebugPanelOptions::Member::name);
        // A failed `ASSERT` returns from `Press` only; the calling test goes on.
        ASSERT_NE(found, members.end()) << button;
        ASSERT_TRUE(found->press) << button << " is no button";
        found->press();
    }

    // `ASSERT` cannot be used in a function that returns a value, so a missing or unreadable row
    // yields a text that no expectation matches.
    std::string Row(std::string_view row) {
        std::vector<DebugPanelOptions::Member> members = panel.Members();
        const auto found = std::ranges::find(members, row, &DebugPanelOptions::Member::name);
        return found != members.end() && found->read ? found->read() : "no such row";
    }

    DebugPanelOptions panel;
};

/// A person reaches a ban and the new-version prompt from the panel, on the game's own server, and leaves them again.
TEST_F(DeveloperToolsTest, ThePanelMakesTheNextSignInsBannedOrOfferedAnUpdate) {
    SignIn();
    EXPECT_EQ(Row("SignInFaults"), "None");
    Press("BanSignIns");
    WaitForLoginPanel();
    EXPECT_EQ(Row("SignInFaults"), "Banned");
    Tap("GuestButton");
    WaitForText("Account Suspended");
    Tap("BanPanel/Panel/Buttons/OkButton");
    // The second try shows that the ban holds for further sign-ins and is not used up by the
    // first.
    Tap("GuestButton");
    WaitForText("Account Suspended");
    Tap("BanPanel/Panel/Buttons/OkButton");

    Press("LiftBan");
    Press("OfferUpdate");
    WaitForLoginPanel();
    EXPECT_EQ(Row("SignInFaults"), "Update offered");
    Tap("GuestButton");
    WaitForText("A New Version Is Out");
    // Putting the update off lets the same sign-in go on to the lobby.
    Tap("LaterButton");
    WaitForState("IdleState");

    Press("StopOfferingUpdate");
    WaitForLoginPanel();
    SignInAgain();
    EXPECT_FALSE(Shows("A New Version Is Out"));
    EXPECT_EQ(Row("SignInFaults"), "None");
}

TEST_F(DeveloperToolsTest, ThePanelPlaysABotSignsOutClearsDataAndSwitchesServers) {
    SignIn();
    EXPECT_EQ(panel.CurrentServer(), "Test");
    EXPECT_EQ(panel.UserProperties(), AnalyticEvents::UserPropertiesLog);

    panel.PlayWithBot();
    WaitForScene("TableScene");
    const auto sent = Server().Commands(PlayerId());
    ASSERT_FALSE(sent.empty());
    // The play request is recognised by the `noShuffle` key among its parameters; commands without
    // parameters are passed over.
    const auto playNow = std::ranges::find_if(sent, [](const Dynamic& command) {
        const Dynamic* parameters = command.ToDynamic("params");
        return parameters && parameters->ContainsKey("noShuffle");
    });
    ASSERT_NE(playNow, sent.end());
    EXPECT_EQ(playNow->ToDynamic("params")->ToInt("bot"), 0);

    // The driver reaches the same methods as the panel.
    EXPECT_EQ(Ask({{"do", "invoke"}, {"method", "Leave"}, {"args", {false}}}).at("ok"), true);
    WaitForScene("LobbyScene");
    WaitForState("IdleState");

    // The switch goes through with a dialog open, and leaves nothing of it behind.
    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    panel.Production();
    WaitForLoginPanel();
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    EXPECT_EQ(panel.CurrentServer(), "Production");
    EXPECT_FALSE(KW::GameConfiguration::Installed()->isTest);
    // Opening and closing the same dialog after the switch shows that the one cut off earlier does
    // not block it.
    SignInAgain();
    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    Tap("CloseButton");
    WaitForState("IdleState");

    panel.Logout();
    WaitForLoginPanel();
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::None);
    SignInAgain();

    // Saved first so that there is something on disk to clear. The reload afterwards makes the
    // check read what is stored, not what is still in memory.
    ASSERT_TRUE(Preferences::Save());
    panel.ClearData();
    Preferences::Reload();
    for (const char* key : {"SettingsModel", "device_key"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
}

TEST_F(DeveloperToolsTest, WhatNeedsTheLobbyOrTheTableDoesNothingElsewhere) {
    Launch();
    WaitForLoginPanel();
    panel.PlayWithBot();
    // `ok` is true although there is no table to leave: the call itself fits, and it merely has no
    // effect here.
    EXPECT_EQ(Ask({{"do", "invoke"}, {"method", "Leave"}, {"args", {true}}}).at("ok"), true);
    EXPECT_EQ(Ask({{"do", "invoke"}, {"method", "Refresh"}, {"args", {true}}}).at("ok"), true);
    // Leaves time for a wrongly started scene change to show before the scene is checked.
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
    EXPECT_TRUE(CanTap("GuestButton"));
}

TEST_F(DeveloperToolsTest, TheDriverCreatesATableWithTheChosenRules) {
    SignIn();
    // The arguments are given by name in one object here, where other calls pass a list.
    const Json created = Ask({{"do", "invoke"},
                              {"method", "CreateTable"},
                              {"args",
                               {{"bet", 1000},
                                {"tableScore", 100},
                                {"straightGin", true},
                                {"rushOn", false},
                                {"jokerOn", true},
                                {"privateOn", true}}}});
    ASSERT_EQ(created.at("ok"), true) << created;
    // Searches the received commands for the target made of the current lobby's id and `/create`,
    // and returns a copy, or nothing while the command has not arrived.
    const auto creation = [this]() -> std::optional<Dynamic> {
        for (const Dynamic& command : Server().Commands(PlayerId())) {
            if (command["target"].ToString() == Lobbies::CurrentLobbyId.value_or("") + "/create") {
                return command;
            }
        }
        return std::nullopt;
    };
    // An `ok` reply does not mean that the server has the request yet, so the search is repeated
    // until it succeeds.
    WaitUntil("the table is asked for", [&creation] { return creation().has_value(); });
    const Dynamic* rules = creation()->ToDynamic("params");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->ToInt("tf"), 11);
    EXPECT_EQ(rules->ToLong("bet"), 1000);
    EXPECT_EQ(rules->ToInt("tsc"), 100);
}

TEST_F(DeveloperToolsTest, TheDriverRefusesCallsThatDoNotFit) {
    Launch();
    // The misfits include an unknown method, missing, surplus and wrongly typed arguments, text
    // that is not JSON, and `args` that is no list. 4294967296 is 2^32, which would turn into 0 if
    // it were cut to 32 bits.
    for (const char* call :
         {R"({"do": "invoke", "method": "Shuffle"})", R"({"do": "invoke", "method": "JoinLobby"})",
          R"({"do": "invoke", "method": "JoinLobby", "args": [7]})",
          R"({"do": "invoke", "method": "Leave", "args": [true, false]})",
          R"({"do": "invoke", "method": "CreateTable", "args": [1000, 4294967296, true, true, true, true]})",
          R"({"do": "invoke", "method": "Login", "args": ["Somebody", null]})",
          R"({"do": "invoke", "method": "Login", "args": ["Guest", "{not json"]})",
          R"({"do": "invoke", "method": "Login", "args": ["Guest", [1]]})",
          R"({"do": "invoke", "method": "PlayNow1", "args": "now"})"}) {
        const Json answer = Ask(Json::parse(call));
        EXPECT_EQ(answer.at("ok"), false) << call;
        // A reply without an `error` counts as an empty one and fails too.
        EXPECT_FALSE(answer.value("error", "").empty()) << call;
    }
}

TEST_F(DeveloperToolsTest, LoginNowConnectsPastTheScreens) {
    Launch();
    WaitForLoginPanel();
    ASSERT_EQ(Ask({{"do", "invoke"}, {"method", "LoginNow"}}).at("ok"), true);
    // The id is asked for again on each check, since the player is only known once the connection
    // is made.
    WaitUntil("the connection stands", [this] { return Server().IsOnline(Server().LastPlayerId()); });
    // The connection stands while the login scene stays up, and no login type is remembered.
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::None);
}

class DragTestSceneTest : public Journey {
protected:
    void SetUp() override {
        options.debug = true;
        options.scene = "dragtest";
        Launch();
        WaitForScene("dragtest");
        Step(1);
        hand = Scenes::Find<cp>();
        // A fatal failure in `SetUp` keeps the test body from running, so the tests may use `hand`
        // without checking it.
        ASSERT_NE(hand, nullptr);
    }

    // Works out the point at the moment of the call, so it must be asked for again after cards
    // have moved. It throws because it cannot use `ASSERT`, and the exception fails the test with
    // the card's index.
    Vec2 PointOf(int index) const {
        const auto point = inspect::PressPointOf(hand->Cards().at(static_cast<size_t>(index))->GetNode());
        if (!point) {
            throw std::runtime_error(fmt::format("card {} cannot be reached", index));
        }
        return *point;
    }

    cp* hand = nullptr;
};

TEST_F(DragTestSceneTest, CardsReorderByDragging) {
    const std::vector<int> dealt = NumbersOf(hand->Cards());
    ASSERT_EQ(dealt.size(), 10u);

    Drag(PointOf(0), PointOf(3), 0.6);
    Step(1);
    std::vector<int> expected = dealt;
    // The first card moves to the fourth place and the three between shift left: a b c d e becomes
    // b c d a e. The end of the range is exclusive, hence 4.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 4);
    EXPECT_EQ(NumbersOf(hand->Cards()), expected);
    EXPECT_EQ(hand->DraggingCard(), nullptr);
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("_draggingCardIndex: -1"));

    // Lifted out of the hand and dropped back where it started, a card keeps its place.
    const Vec2 start = PointOf(5);
    Drag(start, start + Vec2(0, 420), 0.4);
    Step(1);
    // Compared with the order after the first drag, not with the cards as dealt.
    EXPECT_EQ(NumbersOf(hand->Cards()), expected);
}

} // namespace
