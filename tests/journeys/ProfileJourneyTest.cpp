/*
 * Plays a signed-in player through the profile card, avatar picker, friends, rankings, referral
 * codes, settings and account connection. Tests act through taps and typing, then compare three
 * views of the result: the widgets, the client's own model and the server's records. Server and
 * client change at different moments, so a test waits for a change before it asserts, and gives a
 * fixed time where nothing should happen. Settings overrides are assigned before SignIn, and a
 * second player, where one is needed, is a ScriptedClient on the same server.
 */
#include "Corvane/Http.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/Friends.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "LocalServer/Realtime/Protocol.h"
#include "Platform/Input/Input.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Toggle.h"
#include "support/Journey.h"
#include "support/ScriptedClient.h"

namespace {

/// The first avatar that is sold, for 1,000 chips from level 1.
constexpr int64_t CheapestSoldAvatar = 24;
constexpr int64_t AvatarPrice = 1000;
constexpr int64_t Chips = 5000;

class ProfileJourney : public Journey {
protected:
    // The card can be listed as open before its buttons can be pressed, hence the second wait.
    void OpenOwnProfile() {
        Tap("ProfileButton");
        WaitForDialogs({"ProfileCard"});
        WaitForPressPoint("EditNickButton");
    }

    /// Types the nick as the player would: the pencil, a new text, Enter.
    void Rename(const std::string& nick) {
        Tap("EditNickButton");
        // Empties the field first, or the new nick would be added to the old one. Nothing here
        // waits for an answer, so the same steps serve for names that are refused.
        Game().Key("Ctrl+A");
        Game().Key("Backspace");
        Game().Type(nick);
        Game().Key("Return");
    }

    // Waits for both sides. The server takes the name first, and until the card shows it and its
    // loader has gone, a following rename could meet a card that is still busy.
    void RenameAndWait(const std::string& nick) {
        Rename(nick);
        WaitUntil("the server has the name", [&] { return Server().Name(PlayerId()) == nick; });
        WaitUntil("the card has it too", [&] { return TextOf("NickField") == nick && !IsVisible("Loader"); });
    }

    static bool IsOn(std::string_view toggle) { return NodeNamed(toggle).Get<Toggle>()->IsOn(); }
};

TEST_F(ProfileJourney, ANickIsCheckedThenTakenUntilTheMonthlyLimitRefusesIt) {
    SignIn();
    const std::string original = Server().Name(PlayerId());
    OpenOwnProfile();

    // Three units, and seventeen with the emoji counted twice.
    for (const char* refused : {"Ace", "Ace 😀 Of Hearts!"}) {
        Rename(refused);
        // A refusal gives nothing to wait for, so this leaves a wrongly sent name time to reach
        // the server and come back.
        Step(3);
        EXPECT_EQ(TextOf("NickField"), original);
        EXPECT_EQ(Server().Name(PlayerId()), original);
    }

    // The longest nick accepted: fifteen characters, but sixteen units, as the emoji counts as
    // two. One more character makes the seventeen refused above.
    const std::string longest = "Ace 😀 Of Hearts";
    RenameAndWait(longest);
    EXPECT_EQ(TextOf("ProfileButton/Nick"), longest);
    RenameAndWait("Sunny Ace");
    RenameAndWait("Sunny Ace II");

    // The fourth valid name. Three were taken before it, and the two refused for their length did
    // not count towards the limit.
    Rename("One Too Many");
    WaitForText("Can not change nick");
    EXPECT_EQ(TextOf("NickField"), "Sunny Ace II");
    EXPECT_EQ(Server().Name(PlayerId()), "Sunny Ace II");
}

TEST_F(ProfileJourney, ABoughtAvatarIsPaidForOnceAndShownEverywhere) {
    SignIn();
    Server().SetMoney(PlayerId(), Chips);
    OpenOwnProfile();
    Tap("ChangeAvatarButton");
    TapAvatarOnSale();

    WaitUntil("the server has changed the picture", [&] { return Server().Avatar(PlayerId()) == CheapestSoldAvatar; });
    WaitUntil("the card shows it", [] { return NodeNamed("ProfileAvatar").Get<Avatar>()->Id() == CheapestSoldAvatar; });
    // 5000 - 1000 leaves 4000. A purchase charged twice would leave 3000.
    EXPECT_EQ(Server().Money(PlayerId()), Chips - AvatarPrice);
    EXPECT_EQ(NodeNamed("ProfileButton/Avatar").Get<Avatar>()->Id(), CheapestSoldAvatar);

    // Owned now, it heads the picker without a price.
    Tap("ChangeAvatarButton");
    // The cells are filled in after the picker opens, so indexing them earlier could miss the one
    // wanted.
    WaitUntil("the picker is filled", [] { return inspect::FindAll("AvatarCell").size() > 30; });
    const Node& current = *inspect::FindAll("AvatarCell").at(1);
    EXPECT_TRUE(current.Find("Selected")->ActiveSelf());
    EXPECT_FALSE(current.Find("PriceTag")->ActiveSelf());

    // The table shows it on the player's own seat.
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({});
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    // The seats may not be there yet when the scene becomes active, so an empty list or a missing
    // picture means not yet, and is not dereferenced.
    WaitUntil("the seat shows it", [] {
        const auto seats = inspect::FindAll("PlayerSeat");
        const Node* picture = seats.empty() ? nullptr : seats.front()->Find("Avatar");
        return picture && picture->Get<Avatar>()->Id() == CheapestSoldAvatar;
    });
}

TEST_F(ProfileJourney, ACodeRedeemedBeforeItsLevelIsExplainedWithoutAsking) {
    // Sets the required level to 5, above that of a new player, and turns off the tutorial and the
    // lobby's opening dialogs, which would get in the way of the taps.
    settings = R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false, "referral_config": {"MaxLevel": 5}}})";
    SignIn();
    Tap("ReferralButton");
    WaitForDialogs({"ReferralManager"});
    Tap("RedeemTab");
    Fill("ReferralCodeField", "ABCDEF");
    Tap("RedeemButton");
    WaitForText("Referral codes are not available to you yet");
    // The client itself gives the answer, so no request may reach the server.
    EXPECT_THAT(Server().Posts("addRefer"), testing::IsEmpty());
}

TEST_F(ProfileJourney, TheMonthlyLimitOverAnotherPlayersCardKeepsTheirRecord) {
    SignIn();
    const int houseId = Server().HouseBefriends(PlayerId());
    const std::string houseNick = Server().Name(houseId);
    Tap("FriendsButton");
    Tap("FriendRow/Avatar");
    WaitForDialogs({"FriendsManager", "ProfileCard"});
    WaitForPressPoint("RemoveFriendButton");
    ASSERT_EQ(TextOf("NickField"), houseNick);

    // Pushes the refusal without any rename, while the card shows a friend. Handling it by
    // restoring the player's own nick would write that over the friend's.
    Server().Send(PlayerId(), server::ErrorMessage(server::ErrorType::MonthlyLimit, "Too many name changes"));
    WaitForText("Can not change nick");
    EXPECT_EQ(TextOf("NickField"), houseNick);
}

TEST_F(ProfileJourney, AFailedRankingEmptiesTheBoardInsteadOfKeepingTheLastTab) {
    // With no cache time, a ranking fetched earlier cannot stand in for the request that is made
    // to fail below.
    settings = R"({"leadersCacheTimeout": 0, "remote": {"lobby_flow_order": "", "tutorial_enabled": false}})";
    SignIn();
    Tap("LeadersButton");
    WaitUntil("the day's ranking shows", [] { return IsVisible("LeaderRow") && !IsVisible("Loader"); });

    // Set only after the first ranking is on screen, so that there are old rows which the failed
    // tab has to remove.
    Server().SetFault("leaderboard", {});
    Tap("AllTimeTab");
    WaitForText("There is no ranking to show");
    EXPECT_FALSE(IsVisible("LeaderRow"));
}

TEST_F(ProfileJourney, ThreeRankingsAndACodeThatIsCopiedRedeemedOrRefused) {
    SignIn();
    Tap("LeadersButton");
    WaitForDialogs({"LeaderBoardManager"});
    // Each round waits for the ranking already on screen before it taps the next tab, so the first
    // wait is for the tab that the dialog opens with.
    for (const char* tab : {"AllTimeTab", "ExperienceTab", "DailyTab"}) {
        WaitUntil("the ranking shows", [] { return IsVisible("LeaderRow") && !IsVisible("Loader"); });
        Tap(tab);
    }
    Tap("ExperienceTab");
    // Rows are visible under every tab, and the star beside the amount is what tells that these
    // are the experience rows.
    WaitUntil("experience is ranked", [] { return IsVisible("LeaderRow/Amount/Star"); });
    Tap("LeaderRow/Avatar");
    WaitForDialogs({"LeaderBoardManager", "ProfileCard"});
    WaitForPressPoint("AddFriendButton");
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({"LeaderBoardManager"});

    Tap("SocialReferralTab");
    WaitForDialogs({"ReferralManager"});
    const std::string code = Me::Player.ReferralCode;
    ASSERT_FALSE(code.empty());
    WaitForText(code);
    Tap("TapToCopyButton");
    WaitForText("COPIED!");
    EXPECT_EQ(Input::Clipboard(), code);

    // A second player redeems the code straight from the clipboard. This has to come before the
    // invitation is copied, which replaces the clipboard's text.
    ScriptedClient bob(*Game().Server(), "bob");
    bob.Join();
    EXPECT_TRUE(bob.Post("addRefer", {{"code", Input::Clipboard()}, {"machineKey", "bob"}})["success"].ToBool());
    EXPECT_TRUE(Server().AreFriends(Me::Player.Id, bob.Id()));

    // The invitation names the game that the player plays.
    Tap("ShareButton");
    Tap("ShareCopyButton");
    EXPECT_THAT(Input::Clipboard(), testing::StartsWith("Download Corvane Gin Rummy and enter my referral code."));
    EXPECT_THAT(Input::Clipboard(), testing::HasSubstr(code));

    Tap("RedeemTab");
    Tap("RedeemButton");
    WaitForText("Type the code that your friend gave you.");
    Fill("ReferralCodeField", "  nosuch ");
    Tap("RedeemButton");
    WaitForText("Nobody has that code");
    // Typed with spaces around it and in small letters, the code is trimmed and put in capitals
    // before it is sent. The last post is the one to look at, because the second player has posted
    // to the same address.
    EXPECT_EQ(Server().Posts("addRefer").back().fields.at("code"), "NOSUCH");
}

TEST_F(ProfileJourney, ARedeemedCodeMakesItsOwnerAFriendAtOnce) {
    SignIn();
    ScriptedClient bob(*Game().Server(), "bob");
    bob.Join();
    // The code is in the message that the server sends once the second player has joined, so Join
    // has to come first.
    const std::string code = bob.Take("player")["player"]["referral"].ToString();
    ASSERT_FALSE(code.empty());

    Tap("ReferralButton");
    WaitForDialogs({"ReferralManager"});
    Tap("RedeemTab");
    Fill("ReferralCodeField", code);
    Tap("RedeemButton");
    WaitForText(fmt::format("Code accepted! {} is now your friend.", Server().Name(bob.Id())));
    // Looked up before the friends dialog is opened, which shows that the redemption itself
    // updates the client's list, with no later refresh.
    const auto listed = Friends::GetFriendById(bob.Id());
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Relation(), Relation::Friend);
    EXPECT_TRUE(Server().AreFriends(Me::Player.Id, bob.Id()));

    Tap("SocialFriendsTab");
    WaitForDialogs({"FriendsManager"});
    WaitForText(Server().Name(bob.Id()));
    EXPECT_TRUE(IsVisible("ChatButton"));
}

TEST_F(ProfileJourney, EveryCodeThatIsRefusedOrCannotBeCheckedIsAnsweredInWords) {
    SignIn();
    ScriptedClient bob(*Game().Server(), "bob");
    bob.Join();
    const std::string code = bob.Take("player")["player"]["referral"].ToString();
    Tap("ReferralButton");
    WaitForDialogs({"ReferralManager"});
    Tap("RedeemTab");
    // Redeems one code and waits for its answer, naming the code in the trace because several
    // calls look alike.
    const auto redeem = [this](const std::string& typed, std::string_view answer) {
        SCOPED_TRACE(typed);
        // The last answer has gone, so that this one is seen to come.
        WaitUntil("no answer shows", [] { return !IsVisible("RedeemError") && !IsVisible("RedeemSuccess"); });
        Fill("ReferralCodeField", typed);
        Tap("RedeemButton");
        WaitForText(answer, 5);
    };
    redeem(Me::Player.ReferralCode, "That is your own code");
    redeem("ab-12 cd", "Nobody has that code");
    // A server error and an unreadable answer must read the same to the player, and neither may
    // use up the code, which is accepted further down.
    for (const auto kind : {server::HttpFault::Kind::ServerError, server::HttpFault::Kind::Garbage}) {
        Server().SetFault("addRefer", {.kind = kind});
        redeem(code, "The code could not be checked");
    }
    Server().ClearFaults();
    // The success has to come after the failures, since a player can redeem only once and even the
    // same code is then refused.
    redeem(code, "Code accepted!");
    redeem(code, "You have already redeemed a code");
}

TEST_F(ProfileJourney, OptionsOutliveTheProcessAndMusicFollowsItsSwitch) {
    InEarlierRun([this] {
        SignIn();
        Tap("SettingsButton");
        WaitForDialogs({"SettingsDialog"});
        Tap("MusicSwitch");
        Tap("FriendRequestSwitch");
        WaitUntil("both are off", [] { return !IsOn("MusicSwitch") && !IsOn("FriendRequestSwitch"); });
    });
    SignIn();
    EXPECT_FALSE(SettingsManager::Get(Options::Music));
    EXPECT_FALSE(SettingsManager::Get(Options::FriendRequest));
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    // The sound switch was never touched, so it shows that the two stored values did not take
    // other options with them.
    EXPECT_TRUE(IsOn("SoundSwitch"));
    EXPECT_FALSE(IsOn("MusicSwitch"));
    EXPECT_FALSE(IsOn("FriendRequestSwitch"));

    // Taken once and read again after each flip, so the test follows the playing source itself and
    // not just the switch.
    const AudioSource& music = inspect::FindAll("Corvane").at(0)->Get<AudioManager>()->music;
    EXPECT_FALSE(music.IsPlaying());
    Tap("MusicSwitch");
    WaitUntil("the lobby music plays", [&] { return music.IsPlaying(); });
    Tap("MusicSwitch");
    WaitUntil("the music stops", [&] { return !music.IsPlaying(); });
}

TEST_F(ProfileJourney, ASwitchFlippedJustBeforeAKillIsKept) {
    InEarlierRun([this] {
        SignIn();
        Tap("SettingsButton");
        WaitForDialogs({"SettingsDialog"});
        Tap("MusicSwitch");
        // Waits a second at most, so that the crash follows closely on the flip. The dialog is
        // still open then, so a value saved only on closing it or on an orderly exit would be
        // lost.
        WaitUntil("the music is off", [] { return !IsOn("MusicSwitch"); }, 1);
        Crash();
    });
    SignIn();
    EXPECT_FALSE(SettingsManager::Get(Options::Music));
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    EXPECT_FALSE(IsOn("MusicSwitch"));
    EXPECT_TRUE(IsOn("SoundSwitch"));
}

TEST_F(ProfileJourney, TheNotificationRowLeadsToTheDeviceAndGoesOnceAllowed) {
    SignIn();
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    WaitForPressPoint("NotificationSwitch");
    EXPECT_FALSE(IsOn("NotificationSwitch"));

    Tap("NotificationSwitch");
    WaitForDialogs({});
    // This is the device's own switch, in its settings screen. The row in the game's dialog has a
    // nearly identical name, without the s.
    Tap("NotificationsSwitch");
    Tap("NotificationsDoneButton");
    // Back from the device's settings.
    Game().Pause(1);

    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    // Once a neighbouring row can be pressed the dialog has settled, so the missing row is really
    // left out and not just late.
    WaitForPressPoint("SoundSwitch");
    EXPECT_FALSE(IsVisible("NotificationSwitch"));
}

TEST_F(ProfileJourney, TheDeletionFormNamesThePlayerWithAnEscapedSession) {
    SignIn();
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    Tap("DeleteAccountButton");
    WaitUntil("the form is opened", [] { return !StandIns::Get().links.lastOpened.empty(); });
    // The session id is escaped because it may hold characters that have a meaning in a query
    // string.
    EXPECT_EQ(StandIns::Get().links.lastOpened,
              fmt::format("https://account.corvane.example/dr/index.html?t=0&g=7&psid={}&pid={}",
                          Http::Escape(Me::Player.SessionId), Me::Player.Id));
    EXPECT_FALSE(log.Has(Me::Player.SessionId));
}

TEST_F(ProfileJourney, ACancelledOrRefusedConnectLeavesTheGuestAsTheyWere) {
    SignIn();
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});

    // The full path is needed because other dialogs have a node of the same name.
    constexpr const char* Loader = "Settings/Container/Drawer/Panel/Body/Loader";
    Tap("ConnectButton");
    EXPECT_TRUE(IsVisible(Loader));
    Tap("AccountCloseButton");
    WaitUntil("the loader has gone", [] { return !IsVisible(Loader); });

    Server().SetFault("auth/mobile", {});
    Tap("ConnectButton");
    Tap("TestAccount0");
    WaitUntil("the sign-in was refused", [this] { return !Server().Posts("auth/mobile").empty(); });
    WaitUntil("the loader has gone", [] { return !IsVisible(Loader); });
    Step(1);
    // After a refusal the settings stay open, the guest stays signed in and the connect button can
    // be used again.
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"SettingsDialog"});
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::Guest);
    EXPECT_TRUE(CanTap("ConnectButton"));
}

TEST_F(ProfileJourney, AGuestConnectsFacebookWithoutAFalseRewardThenSignsOut) {
    SignIn();
    const int guestId = PlayerId();
    const int64_t money = Me::Player.Money;
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    Tap("ConnectButton");
    Tap("TestAccount0");
    WaitForDialogs({});
    // The balance that the new connection reports first is the account's, not a gain.
    constexpr int64_t Moved = 700;
    // Changing the balance earlier could send it over the old connection, where it would count as
    // a gain. Now the client can learn of the 700 extra chips only from the new one.
    WaitUntil("the old connection has closed", [&] { return !Server().IsOnline(guestId); });
    Server().SetMoney(guestId, money + Moved);
    WaitUntil("the player is connected again", [&] { return Me::Player.Money == money + Moved; });
    WaitForState("IdleState");
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::Facebook);
    // Connecting keeps the guest's player: the id is the same, and only the type of login has
    // changed.
    EXPECT_EQ(PlayerId(), guestId);
    // The lobby counts up a gain whenever it comes back to rest, so give it the chance.
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    Tap("Settings/Container/Drawer/Panel/CloseButton");
    WaitForDialogs({});
    WaitForState("IdleState");
    bool celebrated = false;
    // Looks at each of 180 frames, since a celebration that started and ended between two checks
    // would otherwise be missed.
    for (int frame = 0; frame < 180; ++frame) {
        Game().Frame();
        celebrated = celebrated || IsVisible("PurchaseCoins/Stage/Chest");
    }
    EXPECT_FALSE(celebrated);

    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    EXPECT_FALSE(IsVisible("ConnectButton"));
    Tap("SignOutButton");
    WaitForScene("LoginScene");
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::None);
}

TEST_F(ProfileJourney, AtTheTableASeatsCardBefriendsTheOpponentButConnectsNoAccount) {
    SignIn();
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    // The player can be at the table alone at first, with an opponent id of 0, or have no table
    // yet.
    WaitUntil("an opponent sits", [this] {
        const auto table = Server().TableOf(PlayerId());
        return table && table->opponentId != 0;
    });
    const int opponentId = Server().TableOf(PlayerId())->opponentId;

    Tap("OpponentSeat");
    WaitForDialogs({"ProfileCard"});
    WaitForText(fmt::format("ID {}", opponentId));
    Tap("AddFriendButton");
    WaitUntil("the request shows as sent", [] { return IsVisible("RequestSent") && !IsVisible("AddFriendButton"); });
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({});

    // The own card offers no social connect here: a new connection would forfeit the match.
    Tap("PlayerSeat");
    WaitForDialogs({"ProfileCard"});
    WaitForPressPoint("ChangeAvatarButton");
    EXPECT_FALSE(IsVisible("ProfileConnectButton"));
    Tap("ChangeAvatarButton");
    WaitUntil("the picker is filled", [] { return IsVisible("FacebookEntry"); });
    // The entry is still listed at the table but cannot be pressed, so the picker offers no way
    // round the missing connect button.
    EXPECT_FALSE(NodeNamed("FacebookEntry").Get<Button>()->Interactable());
    EXPECT_EQ(Scenes::ActiveName(), "TableScene");
}

TEST_F(ProfileJourney, StackedDialogsCloseBackToAWholeIdleLobby) {
    SignIn();
    Server().HouseBefriends(PlayerId());
    Tap("FriendsButton");
    // The expected lists name the dialogs from the bottom of the stack to the top, and they are
    // closed below in the opposite order.
    WaitForDialogs({"FriendsManager"});
    Tap("ChatButton");
    WaitForDialogs({"FriendsManager", "PrivateMessageManager"});
    Tap("ChatDialog/Container/Panel/Avatar");
    WaitForDialogs({"FriendsManager", "PrivateMessageManager", "ProfileCard"});
    WaitForPressPoint("RemoveFriendButton");

    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({"FriendsManager", "PrivateMessageManager"});
    Tap("ChatDialog/Container/Panel/CloseButton");
    WaitForDialogs({"FriendsManager"});
    Tap("FriendsDialog/Container/Panel/CloseButton");
    WaitForDialogs({});
    WaitForState("IdleState");
    // The idle state alone does not prove that nothing is left over the lobby, so each main button
    // must be open to a tap and the social bar hidden.
    WaitUntil("the lobby is whole again", [] {
        const auto widgets = {"PlayNowButton", "FriendsButton", "LeadersButton", "ProfileButton", "SettingsButton"};
        return std::ranges::all_of(widgets, CanTap) && !IsVisible("SocialBar/Container");
    });
}

} // namespace
