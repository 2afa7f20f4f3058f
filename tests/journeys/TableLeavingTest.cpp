#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/SettingsManager.h"
#include "LocalServer/Realtime/Protocol.h"
#include "support/TableJourney.h"

namespace {

class TableLeavingTest : public TableJourney {
protected:
    /// Presses Play Now, and cuts the line as soon as the lobby hears of its table; the table scene comes up unreached.
    void LoseTheLineAsTheLobbyHearsOfItsTable() {
        SignIn();
        bool seated = false;
        Server().SetOutgoingHook([&](int, Dynamic& message) {
            seated = seated || message.ContainsKey("table");
            return true;
        });
        Tap("PlayNowButton");
        WaitUntil("the lobby hears of its table", [&] { return seated; });
        Server().SetReachable(false);
        Server().Drop(PlayerId());
        WaitForScene("TableScene");
        Server().SetOutgoingHook({});
    }

    /// The opponent has gone: the table is cleared and waits for another, who comes and plays.
    void ExpectTableWaitsAndFillsAgain() {
        WaitForText("Your opponent left the table", 2);
        WaitForState("WaitingState");
        Step(0.5);
        EXPECT_EQ(Cards().handController->HandCount(), 0);
        EXPECT_EQ(Cards().deckPile->Count(), 0);
        EXPECT_EQ(Cards().throwPile->Count(), 0);
        EXPECT_EQ(Cards().opponentPile->Count(), 0);
        WaitForState("StartingState", 2 * Patience);
        WaitForState("DealingState", 2 * Patience);
    }

    void OpenMenuAndLeave() {
        Tap("MenuButton");
        WaitForDialogs({"TableMenu"});
        Tap("LeaveTableButton");
    }
};

TEST_F(TableLeavingTest, TheOpponentQuitsDuringTheDealAndDuringATurn) {
    SitDown();
    WaitForState("DealingState", 4 * Patience);
    Step(0.5);
    Server().MakeOpponentQuit(PlayerId());
    ExpectTableWaitsAndFillsAgain();

    WaitForMyTurn(2 * Patience);
    Server().MakeOpponentQuit(PlayerId());
    ExpectTableWaitsAndFillsAgain();
}

TEST_F(TableLeavingTest, LeavingDuringAHandAsksFirstAndTheMenuSwitchesTheOptions) {
    SitDown();
    WaitForMyTurn(4 * Patience);

    Tap("MenuButton");
    WaitForDialogs({"TableMenu"});
    const bool sounds = SettingsManager::Get(Options::SoundEffect);
    Tap("SoundSwitch");
    EXPECT_EQ(SettingsManager::Get(Options::SoundEffect), !sounds);
    Tap("SoundSwitch");
    EXPECT_EQ(SettingsManager::Get(Options::SoundEffect), sounds);
    Tap("LeaveTableButton");
    WaitForDialogs({"SureToExit"});
    Tap("StayButton");
    WaitForDialogs({});
    EXPECT_EQ(State(), "PlayerTurnState");

    OpenMenuAndLeave();
    WaitForDialogs({"SureToExit"});
    Tap("ConfirmLeaveButton");
    WaitForScene("LobbyScene");
    WaitForState("IdleState");
    EXPECT_FALSE(Server().TableOf(PlayerId()).has_value());
}

TEST_F(TableLeavingTest, LeavingBetweenMatchesAsksNothingAndJoinsTheLobbyOnce) {
    SignIn();
    Server().SetHouseJoins(false);
    SitDown();
    WaitForState("WaitingState", 2 * Patience);
    const size_t before = Server().Commands(PlayerId()).size();
    OpenMenuAndLeave();
    WaitForScene("LobbyScene");
    WaitForState("IdleState");
    Step(2);
    EXPECT_THAT(Dialogs(), testing::Not(testing::Contains("SureToExit")));
    EXPECT_FALSE(Server().TableOf(PlayerId()).has_value());
    const std::vector<Dynamic> commands = Server().Commands(PlayerId());
    const auto joins =
        std::count_if(commands.begin() + static_cast<long>(before), commands.end(), [](const Dynamic& sent) {
            return sent.ToInt("c") == GameNetwork::Get && sent.ToString("target") == Lobbies::CurrentLobbyId;
        });
    EXPECT_EQ(joins, 1);
}

TEST_F(TableLeavingTest, ASeatGivenUpBeforeTheTableFirstShowsLeadsBackToTheLobby) {
    // The line fails before the table scene hears anything, and stays down until the server gives the seat up.
    LoseTheLineAsTheLobbyHearsOfItsTable();
    Step(90);
    Server().SetReachable(true);
    Tap("ReconnectButton");
    // Behind the curtain, which no press gets through, no dialog could help.
    WaitForScene("LobbyScene", 2 * Patience);
    WaitForState("IdleState");
}

TEST_F(TableLeavingTest, ATableLostUnseenBehindTheCurtainIsAskedForAgainOnReconnecting) {
    LoseTheLineAsTheLobbyHearsOfItsTable();
    // Back on the line, the table and the word that the seat was given up are both lost on the way.
    Server().SetOutgoingHook([](int, Dynamic& message) {
        return !message.ContainsKey("table") && message.ToInt("c") != GameNetwork::Error;
    });
    Server().SetReachable(true);
    WaitUntil("the seat has been given up", [this] { return !Server().TableOf(PlayerId()); }, 20 * Patience);
    Server().SetOutgoingHook({});
    Server().Drop(PlayerId());
    WaitForScene("LobbyScene", 2 * Patience);
    WaitForState("IdleState");
}

} // namespace
