/*
 * Plays the friends list, the private chat and the tables of friends from both ends: the player
 * acts by taps in the real client, while a scripted client sends the other person's commands to
 * the same server. SignInWithBob has to come first wherever Bob is used, since the other helpers
 * dereference him. BecomeFriendsWithBob leaves the friends dialog open, and the tests go on from
 * there by tapping buttons on Bob's row. Outcomes are checked on the screen and, where it matters,
 * in the server's own record of friendships, commands, posts and tables.
 */
#include "Corvane/Model/Friends.h"
#include "Corvane/Model/LastPlayed.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "Platform/UI/TextInput.h"
#include "support/Journey.h"
#include "support/ScriptedClient.h"

using server::HttpFault;

namespace {

// The "c" value of a friendship command; its "op" tells a request, 1, from an acceptance, 2.
constexpr int FriendshipCommand = 234;
constexpr int NudgeCommand = 237;
constexpr int AcceptOperation = 2;
constexpr int64_t Bet = 200;

/// The player and a second person on the same server, who answers by hand.
class FriendsJourney : public Journey {
protected:
    // Bob enters lobby 0 so that he has a presence to show, and his name is taken from the server
    // because the rows are later found by that text.
    void SignInWithBob() {
        SignIn();
        bob = std::make_unique<ScriptedClient>(*Game().Server(), "bob");
        bob->Join();
        bob->Get("0");
        bobNick = Server().Name(bob->Id());
    }

    // Bob asks and the player accepts. The dialog is opened once the client's own list knows of
    // the request, so the accept button is there to tap, and the end is judged by the server
    // rather than by the screen.
    void BecomeFriendsWithBob() {
        bob->Send({{"c", FriendshipCommand}, {"op", 1}, {"target", Me::Player.Id}});
        bob->Sync();
        WaitUntil("the request has come", [&] {
            const auto listed = Friends::GetFriendById(bob->Id());
            // The lookup gives an empty result until the request arrives, so it is tested before
            // it is read.
            return listed && listed->Relation() == Relation::RespondToRequest;
        });
        OpenFriends();
        WaitForText(bobNick);
        Tap("AcceptButton");
        WaitUntil("the two are friends", [&] { return Server().AreFriends(Me::Player.Id, bob->Id()); });
    }

    void OpenFriends() {
        Tap("FriendsButton");
        WaitForDialogs({"FriendsManager"});
    }

    /// Bob's message and its nudge arrive, and the player opens the chat from the badge on Bob's row.
    void OpenBobsChat() {
        bob->Post("msg", {{"p", bob->Id()}, {"a", "nm"}, {"t", Me::Player.Id}, {"m", "Morning!"}});
        bob->Send({{"c", NudgeCommand}, {"s", fmt::format("f/{}", Me::Player.Id)}, {"p", Dynamic{{"unreadcount", 1}}}});
        WaitUntil("the badge shows", [] { return IsVisible("ChatButton/Badge"); });
        Tap("ChatButton");
        WaitForDialogs({"FriendsManager", "PrivateMessageManager"});
        WaitForText("Morning!");
    }

    /// The nudges that the player has sent: a message that goes out sends one to its friend.
    size_t NudgesSent() const {
        // Counts since the sign-in, so a caller compares the number before and after a step
        // instead of expecting a fixed one.
        return static_cast<size_t>(std::ranges::count_if(
            Server().Commands(Me::Player.Id), [](const Dynamic& command) { return command["c"] == NudgeCommand; }));
    }

    /// Bob sits alone at a new table in the first lobby.
    void BobOpensATable() {
        // House players are kept away first, or one could take the free seat and the join button
        // would go before a test reaches it. A test that wants the table full turns them on again.
        Server().SetHouseJoins(false);
        bob->Get("0/create", {{"bet", Bet}, {"tsc", 50}, {"tf", 0}});
    }

    // Destroying this client ends Bob's connection, which is how a test takes him offline.
    std::unique_ptr<ScriptedClient> bob;
    std::string bobNick;
};

TEST_F(FriendsJourney, ARecentOpponentBecomesAFriendWhosePresenceFollowsThemUntilRemoved) {
    SignInWithBob();
    // The recent opponent is written straight into the model, which saves playing a match with
    // Bob.
    LastPlayed::Add(Player{.Id = bob->Id(), .Nick = bobNick});
    OpenFriends();
    WaitForText("No friends yet");

    Tap("RecentTab");
    WaitForText(bobNick);
    Tap("AddFriendButton");
    // Both halves matter: the locked button has to replace the live one, so that a second request
    // cannot be tapped.
    WaitUntil("the add button has gone", [] { return IsVisible("AddFriendLocked") && !IsVisible("AddFriendButton"); });
    WaitUntil("the request has gone out", [&] {
        return std::ranges::any_of(Server().Commands(Me::Player.Id), [](const Dynamic& command) {
            return command["c"] == FriendshipCommand && command["op"] == 1;
        });
    });
    // Here the roles are turned round: the player has asked and Bob accepts.
    bob->Send({{"c", FriendshipCommand}, {"op", AcceptOperation}, {"target", Me::Player.Id}});
    WaitUntil("the two are friends", [&] { return Server().AreFriends(Me::Player.Id, bob->Id()); });

    Tap("FriendListTab");
    WaitForText(bobNick);
    // From here one row is followed through Bob's states: in the lobby he can be challenged, alone
    // at a table he can be joined, and at a full table or offline he can be neither joined nor
    // challenged.
    WaitForText("In the lobby");
    EXPECT_TRUE(IsVisible("ChallengeButton"));
    EXPECT_FALSE(IsVisible("JoinButton"));

    BobOpensATable();
    WaitForText("Playing for 200");
    EXPECT_TRUE(IsVisible("JoinButton"));
    EXPECT_FALSE(IsVisible("ChallengeButton"));

    // A house player takes the other seat.
    Server().SetHouseJoins(true);
    WaitUntil("the table is full", [] { return !IsVisible("JoinButton") && IsVisible("ChallengeLocked"); }, 30);

    bob.reset();
    // The row stays when Bob goes offline, but its text about the table has to give way to the
    // time he was last seen.
    WaitForText("Last seen");
    EXPECT_FALSE(Shows("Playing for"));
    EXPECT_TRUE(IsVisible("ChallengeLocked"));

    Tap("FriendRow/Avatar");
    WaitForDialogs({"FriendsManager", "ProfileCard"});
    Tap("RemoveFriendButton");
    // The card stays open after the removal and offers to add Bob again, so it is closed before
    // the list beneath is checked.
    WaitUntil("the add button is back", [] { return CanTap("AddFriendButton"); });
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitUntil("the row has gone", [] { return !IsVisible("FriendRow"); });
    EXPECT_TRUE(Shows("No friends yet"));
}

TEST_F(FriendsJourney, TheOnlineBadgeGoesOnceTheListIsSeenAndComesBackForOneMoreFriendOnline) {
    SignIn();
    // HouseBefriends makes a house player the player's friend and hands back who it is, so each
    // call adds one more friend to bring online.
    Server().SetHouseOnline(Server().HouseBefriends(PlayerId()), true);
    WaitUntil("the badge counts the friend", [] { return IsVisible("OnlineBadge") && TextOf("OnlineBadge") == "1"; });
    PassThrough({"FriendsButton", "FriendsManager", "FriendsDialog/Container/Panel/CloseButton"});
    WaitForState("IdleState");
    EXPECT_FALSE(IsVisible("OnlineBadge"));

    Server().SetHouseOnline(Server().HouseBefriends(PlayerId()), true);
    // The number covers the friends online, not just those who are new since the list was seen:
    // one from before and one now give 2.
    WaitUntil("the badge is back", [] { return IsVisible("OnlineBadge") && TextOf("OnlineBadge") == "2"; });
}

TEST_F(FriendsJourney, TheOnlineBadgeGoesAlsoWhenTheListIsReachedByTheSocialBar) {
    SignIn();
    Server().SetHouseOnline(Server().HouseBefriends(PlayerId()), true);
    WaitUntil("the badge counts the friend", [] { return IsVisible("OnlineBadge") && TextOf("OnlineBadge") == "1"; });
    Tap("ReferralButton");
    WaitForDialogs({"ReferralManager"});
    // This way in swaps one dialog for another without the lobby's friends button, so marking the
    // list as seen cannot hang on that button.
    Tap("SocialFriendsTab");
    WaitForDialogs({"FriendsManager"});
    Step(1);
    Tap("FriendsDialog/Container/Panel/CloseButton");
    WaitForState("IdleState");
    EXPECT_FALSE(IsVisible("OnlineBadge"));
}

TEST_F(FriendsJourney, JoiningAFriendsTableSeatsThePlayerBesideThem) {
    SignInWithBob();
    BecomeFriendsWithBob();
    BobOpensATable();
    WaitForText("Playing for 200");

    Tap("JoinButton");
    // Waiting for Bob by his id, and not just for the table scene, rules out a seat at some other
    // table.
    WaitToSitWith(bob->Id());
}

TEST_F(FriendsJourney, AFriendsTableThatFillsAsThePlayerJoinsIsSaidToBeFull) {
    SignInWithBob();
    BecomeFriendsWithBob();
    BobOpensATable();
    WaitForText("Playing for 200");
    // Carol connects before the tap, so that a single request of hers is left to fit into the
    // short time while the curtain falls.
    ScriptedClient carol(*Game().Server(), "carol");
    carol.Join();

    Tap("JoinButton");
    // While the curtain falls, before the player's request has gone out.
    carol.Get(fmt::format("0/{}/0", Server().TableOf(bob->Id())->id));
    WaitForText("That table has just filled up. Try another one!", 3);
    // The refusal has to leave the player in the lobby and, on the server too, without a seat,
    // while Carol holds the one opposite Bob.
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    EXPECT_EQ(Server().TableOf(carol.Id())->opponentId, bob->Id());
    EXPECT_FALSE(Server().TableOf(Me::Player.Id).has_value());
}

TEST_F(FriendsJourney, ChallengingAFriendOpensAPrivateTableAndInvitesThem) {
    constexpr int PrivateFlag = 2;
    SignInWithBob();
    BecomeFriendsWithBob();
    WaitForText("In the lobby");

    Tap("ChallengeButton");
    WaitForDialogs({"FriendsManager", "CreateTableManager"});
    Tap("CreateTableButton");
    WaitForScene("TableScene");
    const auto table = Server().TableOf(Me::Player.Id);
    ASSERT_TRUE(table.has_value());
    // The flag is masked out because the table may carry other rules beside it.
    EXPECT_EQ(table->flags & PrivateFlag, PrivateFlag);
    // The invitation is a command of its own that may follow the table, so it is waited for rather
    // than expected at once.
    WaitUntil("bob is invited", [&] {
        return std::ranges::any_of(Server().Commands(Me::Player.Id), [&](const Dynamic& command) {
            return command["t"] == static_cast<int>(server::Target::Invite) && command["player"] == bob->Id();
        });
    });
}

TEST_F(FriendsJourney, AnAcceptedChallengeBannerLeadsThroughTheCurtainToTheTable) {
    SignIn();
    const int hostId = Server().HouseInvites(Me::Player.Id);
    const auto table = Server().TableOf(hostId);
    ASSERT_TRUE(table.has_value());
    // The location is lobby and table joined by a slash: table 7 in lobby 0 is "0/7". The request
    // goes into the banner queue by hand, but it points at a table that the house player really
    // holds, so that accepting it can succeed.
    Request challenge{.Nick = Server().Name(hostId), .Bet = table->bet, .Location = fmt::format("0/{}", table->id)};
    NodeNamed("RequestBanners").Get<RequestManager>()->AddRequestToQueue(challenge);

    Tap("AcceptChallengeButton");
    // Seeing the exit state first proves that the banner takes the ordinary way out of the lobby
    // and does not jump straight to the table.
    WaitForState("LobbyExitState");
    WaitForScene("TableScene");
    EXPECT_EQ(Server().TableOf(Me::Player.Id)->opponentId, hostId);
}

TEST_F(FriendsJourney, AChatKeepsWhatIsTypedAndItsDaysAndSurvivesAFailedSend) {
    // Other scripts, an emoji, markup, an ampersand and braces: each could be altered by a
    // formatter or a rich text label, and the text has to be shown just as it was typed.
    const std::string typed = "Привет, 你好 🙂 <b>not bold</b> & {variable}";
    SignInWithBob();
    BecomeFriendsWithBob();
    OpenBobsChat();
    WaitUntil("the badge has cleared", [&] {
        const auto listed = Friends::GetFriendById(bob->Id());
        return listed && listed->UnreadCount == 0;
    });

    // Past midnight, the answer starts a new day.
    Game().Pause(14 * 3600);
    // The long pause costs the connection. A message typed before it is back would test something
    // else.
    WaitUntil("the player is back online", [this] { return Server().IsOnline(Me::Player.Id); });
    Fill("MessageField", typed);
    Tap("SendButton");
    WaitForText(typed);
    // One row for the day of Bob's message and one for the day of the answer.
    EXPECT_EQ(inspect::FindAll("DateRow").size(), 2U);
    EXPECT_TRUE(std::ranges::any_of(Server().Commands(Me::Player.Id), [&](const Dynamic& command) {
        return command["c"] == NudgeCommand && command["s"] == fmt::format("f/{}", bob->Id());
    }));
    // What people write to each other must not end up in the log, whether it was sent or, as
    // further down, failed.
    EXPECT_FALSE(log.Has(typed));

    // The fault strikes one request: "Fresh start" goes through later without the faults being
    // cleared.
    Server().SetFault("msg", {HttpFault::Kind::ServerError, 0, 1});
    // Taken after the message that succeeded, so that an equal number later shows that the failed
    // one told Bob nothing.
    const size_t nudges = NudgesSent();
    Step(1);
    Fill("MessageField", "Lost?");
    Tap("SendButton");
    WaitForText("Your message was not sent");
    // The text stays in the field so that the player can try again without typing it anew.
    EXPECT_EQ(TextOf("MessageField"), "Lost?");
    EXPECT_FALSE(log.Has("Lost?"));
    EXPECT_EQ(NudgesSent(), nudges);

    // Leaving the field for the delete button sends nothing.
    Step(1);
    Fill("MessageField", "Half typed");
    Tap("DeleteButton");
    Tap("DeleteChatButton");
    WaitForText("No messages yet");
    EXPECT_FALSE(Shows("Morning!"));
    // The posts are searched because a message sent by mistake might be gone from the screen with
    // the deleted chat. Not each post need have an "m", and at() throws for a missing key, so
    // contains() comes first.
    EXPECT_FALSE(std::ranges::any_of(Server().Posts("msg"), [](const server::LoggedPost& post) {
        return post.fields.contains("m") && post.fields.at("m") == "Half typed";
    }));

    // The player's own message sits on the player's side.
    Fill("MessageField", "Fresh start");
    Tap("SendButton");
    WaitForText("Fresh start");
    // Bob's message went with the deleted chat, so a single row on the wrong side would show up
    // here.
    EXPECT_TRUE(IsVisible("MyMessage"));
    EXPECT_FALSE(IsVisible("TheirMessage"));

    // Back in the list, the row no longer counts the message that was read.
    Tap("ChatDialog/Container/Panel/CloseButton");
    WaitForDialogs({"FriendsManager"});
    // A badge is also invisible while its row is not there, so the button has to be reachable
    // before its absence means anything.
    WaitForPressPoint("ChatButton");
    EXPECT_FALSE(IsVisible("ChatButton/Badge"));
}

TEST_F(FriendsJourney, EscapeLeavesTheFieldThenTheDeletePromptThenTheChatAndEnterKeepsTheMessages) {
    SignInWithBob();
    BecomeFriendsWithBob();
    OpenBobsChat();

    Fill("MessageField", "Half typed");
    // Each Escape takes back one layer: first the focus of the field, with both dialogs still
    // open, then the prompt, then the chat and last the list.
    Press("Escape");
    EXPECT_FALSE(NodeNamed("MessageField").Get<TextInput>()->IsFocused());
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"FriendsManager", "PrivateMessageManager"}));

    Tap("DeleteButton");
    WaitUntil("the prompt asks", [] { return CanTap("KeepChatButton"); });
    Press("Escape");
    WaitUntil("the prompt goes", [] { return !CanTap("KeepChatButton"); });
    EXPECT_TRUE(Shows("Morning!"));
    Tap("DeleteButton");
    // The prompt has to accept input before the key is pressed, or Enter would go to whatever lies
    // beneath it.
    WaitUntil("the prompt asks", [] { return CanTap("DeleteChatButton"); });
    Press("Enter");
    WaitUntil("the prompt goes", [] { return !CanTap("DeleteChatButton"); });
    EXPECT_TRUE(Shows("Morning!")) << "Enter takes the safe answer";
    Tap("DeleteButton");
    Tap("DeleteChatButton");
    WaitForText("No messages yet");
    // The next Escape is meant for the chat, so the prompt must be gone by then.
    WaitUntil("the prompt goes", [] { return !CanTap("DeleteChatButton"); });

    Press("Escape");
    WaitForDialogs({"FriendsManager"});
    Press("Escape");
    WaitForDialogs({});
}

} // namespace
