/*
 * Plays through the lobby with taps and drags against a test server, and compares what the screen
 * shows with what the server was asked and what the client's model holds. The tests cover the
 * pager of lobbies, the two carousels, the coin flight, the way out to a table and back, stacked
 * dialogs, lost connections and sound. LobbyJourney has the shared gestures and waits; its Joins()
 * reads the commands that the server recorded, which tells a lobby that was merely shown from one
 * that was joined. HeardLobbyJourney adds a sound output whose mix is measured frame by frame.
 */
#include "Corvane/Corvane.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/LobbyButtons/LeadersButton.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Platform/Audio/AudioDevice.h"
#include "support/Journey.h"
#include "support/SoundMeasures.h"

using server::HttpFault;

namespace {

/// As the server lays them out: "0" the cheapest, "4" the dearest.
constexpr int LobbyCount = 5;

class LobbyJourney : public Journey {
protected:
    /// The lobbies that the player asked to join, in order.
    std::vector<std::string> Joins() const {
        std::vector<std::string> lobbies;
        for (const Dynamic& command : Server().Commands(PlayerId())) {
            const std::string target = command.ToString("target").value_or("");
            // A join is a Get whose target is a single digit, such as "3". This leaves out the "*"
            // that Play Now sends, and commands with no target, which were read as "".
            if (command.ToInt("c") == GameNetwork::Get && target.size() == 1 && std::isdigit(target[0])) {
                lobbies.push_back(target);
            }
        }
        return lobbies;
    }

    Rect PagerRect() const { return inspect::ScreenRectOf(NodeNamed("LobbyPager")).value(); }

    /// Drags a page's height, slowly: towards dearer lobbies when `up` is true.
    void Swipe(bool toDearer, float pages = 1, double seconds = 0.6) {
        const Rect view = PagerRect();
        const Vec2 centre = view.Center();
        // Dearer lobbies are reached by a drag towards negative y: with a pager 600 high, one page
        // gives -600 and half a page back gives +300. The pause after the drag lets the pager snap
        // to its page before anything is read.
        const float distance = view.Height() * pages * (toDearer ? -1.0f : 1.0f);
        Drag(centre, centre + Vec2(0, distance), seconds);
        Step(1.5);
    }

    static bool LockShown() {
        // Several nodes can bear this name, so one visible lock is enough, and hidden ones do not
        // count.
        return std::ranges::any_of(inspect::FindAll("Locked"),
                                   [](const Node* lock) { return inspect::IsVisible(*lock); });
    }

    void WaitForOverlay(std::string_view panel) {
        WaitUntil(fmt::format("the {} panel shows", panel), [panel] { return IsVisible(panel); });
        EXPECT_TRUE(IsVisible("ConnectionOverlay/Dialog"));
    }

    void WaitForOverlayToGo() {
        WaitUntil("the overlay has gone", [] { return !IsVisible("ConnectionOverlay/Dialog"); });
    }
};

TEST_F(LobbyJourney, SwipingThePagerJoinsOnlyTheLobbiesThatThePlayerCanAfford) {
    SignIn();
    Server().SetMoney(PlayerId(), 5000);
    Step(1);
    // Joins made up to now are counted, so that the check below looks only at those that the
    // swipes caused.
    const size_t joinedBefore = Joins().size();

    std::vector<std::string> visited;
    // Five swipes for five pages: from lobby "0" the fourth reaches "4", and the fifth has nowhere
    // further to go and must stay there.
    for (int swipe = 0; swipe < LobbyCount; ++swipe) {
        Swipe(true);
        visited.push_back(Lobbies::CurrentLobbyId.value());
        const int64_t minBet = Lobbies::ParamsOf(std::stoi(visited.back()))->MinBet;
        // The lock is expected exactly where the lowest bet exceeds the balance; a lobby whose
        // lowest bet is 5000 itself is still open.
        EXPECT_EQ(LockShown(), minBet > 5000) << visited.back();
    }
    EXPECT_EQ(visited.back(), "4") << "the dearest lobby is the top page";
    const std::vector<std::string> joins = Joins();
    for (const std::string& lobby : std::vector(joins.begin() + static_cast<long>(joinedBefore), joins.end())) {
        EXPECT_LE(Lobbies::ParamsOf(std::stoi(lobby))->MinBet, 5000) << lobby;
    }

    // A quick short flick goes one page on; slow drags beyond the last page stay on it.
    Swipe(false, 0.3f, 0.1);
    EXPECT_EQ(Lobbies::CurrentLobbyId, "3");
    Swipe(false, 1.4f);
    Swipe(false, 1.4f);
    Swipe(false, 1.4f);
    // Even at one page for each drag, three of them lead from "3" to "0".
    EXPECT_EQ(Lobbies::CurrentLobbyId, "0");
    EXPECT_EQ(Joins().back(), "0");
    EXPECT_FALSE(LockShown());

    // A lobby that has become affordable is joined when the pager is next refreshed.
    Swipe(true, 2);
    EXPECT_EQ(Lobbies::CurrentLobbyId, "2");
    // The pager shows lobby "2", but 5000 chips are too few for it, so no join was sent.
    EXPECT_NE(Joins().back(), "2");
    Server().SetMoney(PlayerId(), 20000);
    // Opening and closing any dialog will do here: the return to the lobby is what refreshes the
    // pager.
    Tap("HowToPlayButton");
    Tap("CloseButton");
    WaitForState("IdleState");
    Step(1);
    EXPECT_EQ(Joins().back(), "2");

    // Each dot beside the pager is a way to its page: the top one to the dearest lobby.
    for (const auto& [dot, lobby] : {std::pair{0, "4"}, std::pair{LobbyCount - 1, "0"}}) {
        // Dots are numbered from the top and lobbies from the cheapest, so dot n belongs to lobby
        // 4 - n.
        TapNth("Rail/Dots/Dot", dot);
        Step(1.5);
        EXPECT_EQ(Lobbies::CurrentLobbyId, lobby);
    }
}

/// The server's welcome puts the player in a lobby, and so does its welcome after a dropped connection.
TEST_F(LobbyJourney, TheLobbyOfTheWelcomeIsNotJoinedAgain) {
    SignIn();
    Step(2);
    // SignIn already leaves the player in lobby "0", so a join here would ask for the lobby that
    // the server has just given.
    EXPECT_THAT(Joins(), testing::IsEmpty());
    Server().Drop(PlayerId());
    WaitForOverlay("Connecting");
    WaitForOverlayToGo();
    Step(2);
    EXPECT_THAT(Joins(), testing::IsEmpty());
    EXPECT_EQ(Lobbies::CurrentLobbyId, "0");
}

TEST_F(LobbyJourney, PlayNowInALobbyThatThePlayerCannotAffordSaysWhyAndStaysInTheLobby) {
    SignIn();
    while (!LockShown()) {
        // Ends the loop at the last page; without it, a game that shows no lock would be swiped
        // for ever.
        ASSERT_NE(Lobbies::CurrentLobbyId, "4") << "every lobby is open to 5,000 chips";
        Swipe(true);
    }
    // A copy, taken before the tap, so that a later change of the current lobby shows up in the
    // last check.
    const std::optional<std::string> shown = Lobbies::CurrentLobbyId;
    const Lobbies::Lobby& lobby = *Lobbies::CurrentLobby();
    Tap("PlayNowButton");
    WaitForText(lobby.Name, 2);
    EXPECT_TRUE(IsVisible("LobbyNotice"));
    EXPECT_THAT(TextOf("LobbyNotice"), testing::HasSubstr("10K"));
    // Long enough for a wrongly started exit to reach a table, which the checks below would then
    // notice.
    Step(8);
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    EXPECT_EQ(State(), "IdleState");
    EXPECT_FALSE(Server().TableOf(PlayerId()).has_value()) << "seated in another lobby than the one shown";
    EXPECT_EQ(Lobbies::CurrentLobbyId, shown);
}

TEST_F(LobbyJourney, TheOfferCarouselSnapsFromOfferToOfferAndLetsGoOfADragThatLeavesIt) {
    SignIn();
    const OfferScroll& pager = *Scenes::Find<OfferScroll>();
    const Rect view = inspect::ScreenRectOf(NodeNamed("OfferCarousel/Pages")).value();
    const int last = static_cast<int>(pager.Panels().size()) - 1;
    // The flings need at least two offers: one to leave and one to arrive at.
    ASSERT_GE(last, 1);
    const auto centred = [&] {
        const Rect panel = inspect::ScreenRectOf(*pager.Panels().at(pager.SelectedPanel())).value();
        // Less than one unit between the two centres counts as centred, which allows for rounding
        // in the layout.
        return std::abs(panel.Center().x - view.Center().x) < 1;
    };
    // A negative fraction drags to the left and brings the next offer, a positive one the offer
    // before.
    const auto fling = [&](float fraction) {
        Drag(view.Center(), view.Center() + Vec2(view.Width() * fraction, 0), 0.15);
        Step(1.5);
    };

    for (int panel = 1; panel <= last; ++panel) {
        fling(-0.4f);
        EXPECT_EQ(pager.SelectedPanel(), panel);
        EXPECT_TRUE(centred());
    }
    fling(-0.4f);
    EXPECT_EQ(pager.SelectedPanel(), last) << "the carousel does not wrap";
    fling(0.4f);
    EXPECT_EQ(pager.SelectedPanel(), last - 1);

    // Out of the carousel the drag ends, and the offer snaps into place under the finger that is still down.
    Game().Pointer(view.Center(), true);
    // Twenty frames of 12 units take the pointer 240 to the left with the button held down
    // throughout.
    for (int frame = 1; frame <= 20; ++frame) {
        Game().Pointer(view.Center() - Vec2(12.0f * static_cast<float>(frame), 0), true);
    }
    Step(1.5);
    EXPECT_TRUE(centred());
    // Released where the drag stopped, so that the release adds no movement of its own.
    Game().Pointer(view.Center() - Vec2(240, 0), false);
    Step(1.5);

    // Each dot turns to its offer.
    for (const int panel : {0, last}) {
        TapNth("OfferCarousel/Dots/Dot", panel);
        Step(1.5);
        EXPECT_EQ(pager.SelectedPanel(), panel);
        EXPECT_TRUE(centred());
    }
}

TEST_F(LobbyJourney, TheTableCarouselWrapsAroundItsRingBothWays) {
    SignIn();
    Tap("TablesButton");
    WaitForDialogs({"TableListManager"});
    Step(1);
    const TableListScroll& slider = *Scenes::Find<TableListScroll>();
    const Rect view = inspect::ScreenRectOf(NodeNamed("TableSlider")).value();
    const int panels = slider.NumberOfPanels();
    const auto fling = [&](float fraction) {
        Drag(view.Center(), view.Center() + Vec2(view.Width() * fraction, 0), 0.15);
        Step(1.5);
        return slider.SelectedPanel();
    };

    const int first = slider.SelectedPanel();
    std::vector<int> forward;
    for (int turn = 0; turn < panels; ++turn) {
        forward.push_back(fling(-0.3f));
    }
    EXPECT_EQ(forward.back(), first) << "a whole turn of the ring comes back to the start";
    for (int turn = 0; turn < panels; ++turn) {
        // With four panels and a start at 2, the turns give 3, 0, 1 and 2.
        EXPECT_EQ(forward[turn], (first + turn + 1) % panels);
    }
    // Adding the number of panels keeps the value from going below zero: from 0 in a ring of four,
    // (0 + 4 - 1) % 4 = 3.
    EXPECT_EQ(fling(0.3f), (first + panels - 1) % panels);
}

TEST_F(LobbyJourney, TheCoinFlightCountsUpToABalanceThatAFloatCannotHold) {
    // This is 33,554,433. A float has 24 significant bits, so at this size it steps by 4 and would
    // give 33,554,432.
    constexpr int64_t Balance = (int64_t{1} << 25) + 1;
    const auto shown = [] {
        std::string digits = TextOf("MoneyPanel/Money");
        // Drops the separators and signs of the label, so that "33,554,433" can be read as a
        // number.
        std::erase_if(digits, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        return std::stoll(digits);
    };
    SignIn();
    Server().SetMoney(PlayerId(), Balance);
    // The lobby is at rest, so a balance that no claim waits for is counted up as it comes.
    WaitUntil("the coins fly", [] { return IsVisible("PurchaseCoins/Stage/Chest"); });
    EXPECT_FALSE(CanTap("PlayNowButton"));
    std::vector<int64_t> counted{shown()};
    WaitUntil("the coins have landed", [&] {
        // The condition is polled while the coins fly, and each poll also notes the number on
        // show.
        counted.push_back(shown());
        return !IsVisible("PurchaseCoins/Stage/Chest");
    });
    EXPECT_TRUE(std::ranges::is_sorted(counted));
    // More than three values strictly between the old and the new balance prove that the label
    // counts up and does not jump.
    EXPECT_GT(std::ranges::count_if(counted, [](int64_t value) { return value > 5000 && value < Balance; }), 3);
    EXPECT_EQ(shown(), Balance);
    EXPECT_EQ(Me::Player.OldMoney, Balance);
    WaitForPressPoint("PlayNowButton");
}

TEST_F(LobbyJourney, PlayNowAgainstASilentServerFallsBackToAWorkingLobby) {
    SignIn();
    ASSERT_TRUE(Corvane::Instance->audioManager->music.IsPlaying());
    Server().SetSilent(true);
    Tap("PlayNowButton");
    WaitForState("LobbyExitState");
    EXPECT_FALSE(Corvane::Instance->audioManager->music.IsPlaying());
    bool secondExit = false;
    // The command of this second exit must be dropped, because the first exit is still waiting for
    // its answer. The flag would show it if it ran.
    LobbyManager::GotoExitState([&secondExit] { secondExit = true; });
    // The wait begins once the curtain has come down, after about 0.8 s.
    Step(6.5);
    // The two steps bracket the time limit: the exit still waits after 6.5 s and has been given up
    // half a second later.
    EXPECT_EQ(State(), "LobbyExitState");
    Step(0.5);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    WaitForPressPoint("PlayNowButton");
    WaitForText("The server did not answer in time", 1);
    EXPECT_TRUE(Corvane::Instance->audioManager->music.IsPlaying());
    EXPECT_FALSE(secondExit) << "an exit under way keeps its own command";
    const auto tickerRows = [] {
        std::vector<float> heights;
        for (const auto& row : Scenes::Find<LeadersButton>()->leaderRows) {
            heights.push_back(row.node->AnchoredPosition().y);
        }
        return heights;
    };
    const std::vector<float> rows = tickerRows();
    Step(3);
    EXPECT_NE(tickerRows(), rows) << "the leaders ticker runs again after the tweens were stopped";

    Server().SetSilent(false);
    // Emptied first, so that the check below cannot pass on a value left by the failed attempt.
    TableManager::Source.clear();
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    EXPECT_EQ(TableManager::Source, "playnow");
    LobbyManager::GotoExitState([&secondExit] { secondExit = true; });
    Step(1);
    EXPECT_FALSE(secondExit) << "without a lobby there is no exit from it";
}

TEST_F(LobbyJourney, AnExitAnsweredWhileTheCurtainFallsEndsThereWithoutAskingForATable) {
    SignIn();
    const auto playNows = [this] {
        // Play Now asks for a table with the target "*", so this counts how often the request
        // really went out.
        return std::ranges::count_if(Server().Commands(PlayerId()),
                                     [](const Dynamic& command) { return command.ToString("target") == "*"; });
    };
    Tap("PlayNowButton");
    // The curtain is still falling at this point and no table has been asked for yet. An answer
    // sent now comes before the request.
    ASSERT_EQ(State(), "LobbyExitState");
    const Dynamic params{{"minBet", 200}, {"maxBet", 1000}, {"maxPlayers", 2}, {"botPlayCount", 5}};
    Server().Send(PlayerId(), {{"c", GameNetwork::Update},
                               {"t", GameNetwork::TargetLobby},
                               {"id", "0"},
                               {"name", "Garden Room"},
                               {"active", true},
                               {"online", 3},
                               {"params", params},
                               {"l", ValueList{}}});
    WaitForState("IdleState");
    Step(8);
    EXPECT_EQ(State(), "IdleState");
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    EXPECT_EQ(playNows(), 0);
    EXPECT_TRUE(Corvane::Instance->audioManager->music.IsPlaying());
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    // The second try sends exactly one request, which also shows that the count of zero above was
    // not an error of the counter.
    EXPECT_EQ(playNows(), 1);
}

TEST_F(LobbyJourney, ATableThatNamesNoLobbyLeavesThePlayerInNoneAndJoinsNone) {
    SignIn();
    const size_t before = Server().Commands(PlayerId()).size();
    Server().Send(PlayerId(),
                  {{"c", GameNetwork::Update}, {"t", GameNetwork::TargetTable}, {"table", Dynamic{{"id", 5}}}});
    Step(2);
    EXPECT_EQ(Lobbies::CurrentLobbyId, std::nullopt);
    const std::vector<Dynamic> commands = Server().Commands(PlayerId());
    // Only commands sent since the update are searched. A join made from the missing lobby would
    // carry an empty target; a command with no target at all does not match.
    EXPECT_TRUE(std::none_of(commands.begin() + static_cast<long>(before), commands.end(),
                             [](const Dynamic& command) { return command.ToString("target") == ""; }));
    Tap("PlayNowButton");
    WaitForScene("TableScene");
}

TEST_F(LobbyJourney, StackedDialogsHideTheLobbyUntilTheLastOfThemCloses) {
    SignIn();
    Tap("LeadersButton");
    WaitForDialogs({"LeaderBoardManager"});
    WaitUntil("the lobby is hidden", [] { return !IsVisible("PlayNowButton"); });
    Tap("LeaderRow/Avatar");
    WaitForDialogs({"LeaderBoardManager", "ProfileCard"});
    EXPECT_EQ(State(), "DialogState");

    Tap("CloseButton");
    WaitForDialogs({"LeaderBoardManager"});
    // Gives the lobby time to come back by mistake while the leaderboard is still open.
    Step(1);
    EXPECT_FALSE(IsVisible("PlayNowButton"));
    EXPECT_TRUE(IsVisible("LeaderBoardDialog"));
    Tap("CloseButton");
    WaitForState("IdleState");
    WaitForPressPoint("PlayNowButton");
}

TEST_F(LobbyJourney, PlayNowLeadsToATableWhoseOpeningPassIsExplained) {
    SignIn();
    Server().SetOpeningSeat(1);
    Tap("PlayNowButton");
    WaitUntil("the player may pass", [] { return IsVisible("YouStart"); }, 2 * Patience);
    EXPECT_TRUE(Shows("Take the card or pass"));
    Step(4);
    EXPECT_FALSE(IsVisible("PassStart"));
}

TEST_F(LobbyJourney, ADroppedConnectionIsShownUntilItIsBack) {
    SignIn();
    Server().Drop(PlayerId());
    WaitForOverlay("Connecting");
    EXPECT_FALSE(CanTap("PlayNowButton"));
    WaitForOverlayToGo();

    // Set before the drop, since a server that can be reached is found again without the player's
    // help, as in the first half of this test.
    Server().SetReachable(false);
    Server().Drop(PlayerId());
    WaitForOverlay("Disconnected");
    Server().SetReachable(true);
    Tap("ReconnectButton");
    WaitForOverlayToGo();
    WaitUntil("the player is online", [this] { return Server().IsOnline(PlayerId()); });
    EXPECT_EQ(State(), "IdleState");
    Tap("PlayNowButton");
    WaitForScene("TableScene");
}

TEST_F(LobbyJourney, AKillLeadsThroughReconnectToTheLogin) {
    SignIn();
    // Unlike a drop, a kill is not mended by reconnecting: the button leads to the login, and the
    // player has to sign in anew.
    Server().Kill(PlayerId());
    WaitForOverlay("Disconnected");
    Tap("ReconnectButton");
    WaitForScene("LoginScene");
    EXPECT_FALSE(IsVisible("ConnectionOverlay/Dialog"));
    SignIn();
}

TEST_F(LobbyJourney, AKillDuringThePreloadsIsShownOnceTheLobbyOpens) {
    Launch();
    // The stalled answer holds the player on the login screen although the server has already
    // accepted the connection. That is the gap in which the kill has to fall.
    Server().SetFault("leaderboard", {.kind = HttpFault::Kind::Stall});
    Tap("GuestButton");
    Tap("PrivacyAcceptButton");
    WaitUntil("the player is accepted",
              [this] { return State() == "ConnectingState" && Server().IsOnline(PlayerId()); });
    Step(1);
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
    Server().Kill(PlayerId());
    Step(0.5);
    EXPECT_FALSE(IsVisible("ConnectionOverlay/Dialog")) << "the login tells of its connection itself";
    // Lets the preloads finish, so that the lobby opens and can show the loss that the login kept
    // to itself.
    Server().ClearFaults();
    WaitForScene("LobbyScene");
    WaitForOverlay("Disconnected");
    Tap("ReconnectButton");
    WaitForScene("LoginScene");
}

/// With a sound output that the test listens to in place of the machine's.
class HeardLobbyJourney : public LobbyJourney {
protected:
    static constexpr float Audible = 0.02f;

    /// Runs frames, and gives the peak of what was heard meanwhile, sounds that were started before included.
    float Listen(double seconds) {
        float peak = 0;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step(1.0 / 60);
            // Each frame of the game is followed by the same length of sound, so half a second is
            // 30 steps and 30 mixes, and the highest peak among them is kept.
            peak = std::max(peak, Peak(speakers.Mix(1.0f / 60)));
        }
        return peak;
    }

    /// Turns one of the settings' switches over, and closes the settings.
    void Switch(std::string_view name) {
        Tap("SettingsButton");
        WaitForDialogs({"SettingsDialog"});
        Tap(name);
        Tap("Dimmer");
        WaitForDialogs({});
        // What was started until now fades away.
        Listen(1.5);
    }

    /// The clicks of two buttons.
    float ListenToClicks() {
        // The second tap closes the dialog again, so the lobby is as before and the helper can be
        // called repeatedly.
        Tap("HowToPlayButton");
        Tap("CloseButton");
        return Listen(1);
    }

    // Being a member, the output exists before the body of the test starts the game, and it
    // outlives that body.
    engine::AudioDevice speakers{engine::AudioDevice::Output::Loopback};
};

TEST_F(HeardLobbyJourney, TheMusicAndTheClicksFollowTheirSwitches) {
    SignIn();
    EXPECT_GT(Listen(1), Audible) << "the lobby music";

    Switch("MusicSwitch");
    EXPECT_LT(Listen(0.5), Silence) << "the music has stopped";
    EXPECT_GT(ListenToClicks(), Audible);

    Switch("SoundSwitch");
    // The music was switched off before, so whatever is heard here could only come from the
    // clicks.
    EXPECT_LT(ListenToClicks(), Silence);

    Switch("MusicSwitch");
    EXPECT_GT(Listen(1), Audible) << "the music is back, while the clicks stay off";
}

} // namespace
