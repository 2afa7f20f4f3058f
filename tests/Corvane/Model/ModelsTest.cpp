/*
 * Feeds the models JSON packets or field maps and compares the state they end up with. Most models
 * keep that state in static members, so a test reads back through the same class what an earlier
 * call left there, and the order of calls within a test matters. The Me, Bonus and LastPlayed
 * tests run on FacadeTest, the others on a lighter fixture that holds only fresh models. Tests
 * that depend on dates fix the zone and wall clock first, then advance time through
 * MainLoop::Step.
 */
#include <gmock/gmock.h>

#include "Corvane/Model/Avatars.h"
#include "Corvane/Model/LastPlayed.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Notification.h"
#include "Corvane/Model/Offers.h"
#include "Corvane/Model/PrivateMessages.h"
#include "Corvane/Model/Profile.h"
#include "Corvane/Model/Request.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/ToModel.h"
#include "Platform/Core/Time.h"
#include "Platform/Data/Preferences.h"
#include "support/FacadeTest.h"
#include "support/FreshModels.h"

using namespace KW;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using MeTest = FacadeTest;
using BonusTest = FacadeTest;
using LastPlayedTest = FacadeTest;
using UpdateType = Friends::FriendUpdate::FriendUpdateType;

/// For the models alone, without a facade.
class ModelTest : public testing::Test {
    // GoogleTest builds a new fixture for each test, so this member is set up before a test body
    // and torn down after it.
    FreshModels _models;
};
using LobbiesTest = ModelTest;
using NotificationTest = ModelTest;
using FriendsTest = ModelTest;
using PrivateMessagesTest = ModelTest;
using ProfileTest = ModelTest;
using AvatarsTest = ModelTest;
using OffersTest = ModelTest;

Dynamic Packet(std::string_view json) {
    return FromJsonText<Dynamic>(json);
}

// Member may be a data member or a member function, and std::invoke also accepts lists of
// pointers. The call on front() stands inside decltype and never runs, so an empty list gives an
// empty vector.
template <class List, class Member>
auto Each(const List& list, Member member) {
    std::vector<std::decay_t<decltype(std::invoke(member, list.front()))>> values;
    for (const auto& item : list) {
        values.push_back(std::invoke(member, item));
    }
    return values;
}

// A POSIX zone string counts hours west of Greenwich, so "EET-2" is two hours ahead of UTC and
// "EST5" five behind. The instant is the same for both, 03:10:24 UTC, which reads as 05:10:24
// under "EET-2".
void SetClock(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    Time::SetWall(std::chrono::sys_days(2026y / 12 / 20) + 3h + 10min + 24s);
}

TEST_F(MeTest, TheFirstMoneyAndLevelCountAsShown) {
    Me::Update({{"name", "Ada"}});
    EXPECT_EQ(Me::Player.OldMoney, -1);
    EXPECT_EQ(Me::Player.MaxProductGroupId, -1);

    // The first known balance counts as already shown. The second, too large for 32 bits,
    // therefore leaves 500 in OldMoney instead of -1.
    Me::Update({{"money", 500}, {"level", 4}, {"minxp", 100}, {"maxxp", 200}, {"xp", 150}});
    Me::Update({{"money", 5'000'000'000}, {"level", 5}});
    EXPECT_EQ(Me::Player.Money, 5'000'000'000);
    EXPECT_EQ(Me::Player.OldMoney, 500);
    EXPECT_EQ(Me::Player.OldLevelNumber, 4);
    // Level 4 with 150 xp between 100 and 200 is half way. The result fits 100 per level plus a
    // share that runs from 0.1 to 100: 400 + 0.1 + 0.5 * 99.9 = 450.05.
    EXPECT_NEAR(Me::Player.OldLevelProgress, 450.05, 0.01);
    EXPECT_EQ(Me::Player.Nick, "Ada");
}

TEST_F(MeTest, AValueOfTheWrongKindCostsOnlyItself) {
    Me::Update(Packet(R"({"money":"lots","xp":[],"level":3})"));
    EXPECT_EQ(Me::Player.LevelNumber, 3);
    EXPECT_EQ(Me::Player.OldMoney, -1) << "or the real balance would be counted up from 0";
    EXPECT_EQ(log.Count("Skipped a value"), 2);
}

TEST_F(MeTest, LevelProgressIsDefinedForAnEmptyLevel) {
    // Equal bounds leave a span of zero to divide by. At 50'000'000 a float can no longer tell
    // neighbouring whole numbers apart, so a small correction added to such a bound would be lost.
    for (const int xp : {5, 50'000'000}) {
        Me::Update({{"level", 2}, {"minxp", xp}, {"maxxp", xp}, {"xp", xp}});
        EXPECT_NEAR(Me::Player.LevelProgress(), 200.1, 0.01);
    }
}

TEST_F(MeTest, StreaksCountMatchesAndALoneWinIsNone) {
    const auto play = [](std::initializer_list<int> results) {
        for (const int result : results) {
            // The call with false must not count as a game: its 0 would otherwise break every run
            // of wins, and the stored count would not be 8 after 3 + 5 results.
            Me::UpdateGameplay(0, 1, false);
            Me::UpdateGameplay(result, 2, true);
        }
        const Me& me = Me::Player;
        return std::vector{me.CurrentWinStreak, me.BiggestWinningStreak, me.CurrentLoseStreak, me.BiggestLosingStreak};
    };
    EXPECT_THAT(play({1, 0, 1}), ElementsAre(1, 0, 0, 1));
    // Streaks carry over from the first call. Its last win and the first one here make 2, three
    // losses follow, and the final win resets the losing run to 0. In the first call no two wins
    // were adjacent, so the biggest winning streak was still 0, while a single loss already
    // counted as 1.
    EXPECT_THAT(play({1, 0, 0, 0, 1}), ElementsAre(1, 2, 0, 3));
    EXPECT_EQ(Me::StoredGameCount(), 8);
}

TEST_F(MeTest, APromptTimeIsStoredAsTicksOfUtc) {
    SetClock("EET-2");
    EXPECT_GT(DateTime::Now() - Me::LastRateShowTime(), std::chrono::years(2000));
    Me::SetLastRateShowTime(DateTime::Now());
    Preferences::Reload();
    // Adding 2^63 to this number gives 639333330240000000, the 100-nanosecond ticks from the year
    // 1 to 03:10:24 UTC. The two hours of the local zone are not in it, which is why the time
    // reads back as the same instant under another zone below.
    EXPECT_EQ(Preferences::GetString("lastshowrate"), "-8584038706614775808");

    SetClock("EST5");
    EXPECT_EQ(Me::LastRateShowTime(), DateTime::Now());
}

TEST_F(BonusTest, CountsDownInRealTimeAndNeedsItsDefinition) {
    // The entry 7 is no object and is dropped, so three items remain and "c":1 marks the first of
    // them as claimed.
    Bonus::Update("time", Packet(R"({"r":3600,"c":1,"d":{"t":1,"l":[{"m":10},7,{"m":20},{"m":30}]}})"));
    // A definition that is not an object makes the whole packet count for nothing: the 3600
    // seconds of the first one still run below.
    Bonus::Update("time", Packet(R"({"r":0,"d":5})"));
    const auto bonus = Bonus::Find("time");
    EXPECT_THAT(Each(bonus->items, &Bonus::Item::IsClaimed), ElementsAre(true, false, false));
    EXPECT_EQ(bonus->Current()->Money, 20);

    // With the game's time scale at 0 the countdown still moves. 3600 - 90.5 leaves 3509.5,
    // reported as 3510, and a step past the end stops at 0.
    Time::SetScale(0);
    MainLoop::Step(90.5);
    EXPECT_EQ(bonus->Remaining(), 3510);
    MainLoop::Step(4000);
    EXPECT_EQ(bonus->Remaining(), 0);
}

TEST_F(BonusTest, ThePiggyBankFillsByGamesAndStopsWhenFull) {
    Bonus::Update("playcount", Packet(R"({"r":1,"d":{"l":[{"d":10,"m":900}]}})"));
    Me::UpdatePlayCount(false);
    EXPECT_FALSE(Me::Player.IsClaimablePlayCountBonus);
    Me::UpdatePlayCount(true);
    Me::UpdatePlayCount(true);
    EXPECT_TRUE(Me::Player.IsClaimablePlayCountBonus);

    Bonus::Update("playcount", Packet(R"({"r":3,"c":-1,"d":{}})"));
    Me::UpdatePlayCount(false);
    // The counter rests at the item's 10, although UpdatePlayCount(true) ran twice and a packet
    // without a list came in between.
    EXPECT_EQ(Me::Player.PlayCountBonusCounter, 10);
}

TEST_F(LobbiesTest, AListIsMergedInNumericOrderAndALobbyBringsItsTables) {
    Lobbies::UpdateList({});
    Lobbies::UpdateList(Packet(R"({"list":[{"id":"10","total":1},{"id":0,"total":2},{"id":"2","total":4}]})"));
    Lobbies::UpdateLobby(Packet(R"({"id":"1","online":8,"params":{"scoreList":"100,250"},
        "l":[{"id":5,"seat0":{},"seat1":{}},{"id":6,"tf":13,"seat0":{"name":"Ada"}}]})"));
    // Lobby "1" was added by UpdateLobby and stays at the end until the next UpdateList sorts by
    // number, which puts "10" after "2".
    EXPECT_THAT(Each(Lobbies::List, &Lobbies::Lobby::Id), ElementsAre("0", "2", "10", "1"));
    // The sum is 1 + 2 + 4 from the list and 8 from the lobby packet.
    EXPECT_EQ(Lobbies::TotalOnlinePlayers(), 15);
    EXPECT_THAT(Lobbies::CurrentLobby()->Params.ScoreList(), ElementsAre(100, 250));
    // An empty object still occupies its seat, so table 5 is full and only table 6 has room. Its
    // "tf" of 13 is 8 + 4 + 1, three flags set.
    ASSERT_THAT(Each(Lobbies::CurrentLobbyEligibleTableList, &Lobbies::Table::Id), ElementsAre(6));
    const Lobbies::Table table = Lobbies::CurrentLobbyEligibleTableList[0];
    EXPECT_TRUE(table.StraightGin() && table.Rush() && table.Joker() && !table.Private());

    // A packet that carries no tables clears the current list instead of leaving the old one.
    Lobbies::UpdateTableList({{"pl", 3}});
    EXPECT_TRUE(Lobbies::CurrentLobbyTableList.empty());

    // A lobby without an id is no lobby of the list, and leaves the player in none.
    Lobbies::UpdateLobby(Packet(R"({"online":3,"l":[]})"));
    EXPECT_EQ(Lobbies::CurrentLobbyId, std::nullopt);
    EXPECT_EQ(Lobbies::CurrentLobby(), nullptr);
    Lobbies::UpdateList(Packet(R"({"list":[{"total":5},{"id":"","total":6}]})"));
    EXPECT_THAT(Each(Lobbies::List, &Lobbies::Lobby::Id), ElementsAre("0", "1", "2", "10"));
    EXPECT_EQ(Lobbies::TotalOnlinePlayers(), 15);
}

TEST_F(NotificationTest, InvitationsAndBannersReadTheirLocation) {
    // The location reads lobby, table, bet and a fourth number, separated by slashes. The lobby id
    // stays text while the table id becomes a number, 0 when it cannot be read as one.
    const auto invite = ToModel<Notification::TableInviteParams>({{"id", 4}, {"loc", "3/1207/500/0"}});
    const Notification toast = Notification::GetNotification(nullptr, nullptr, &invite);
    EXPECT_EQ(toast.PlayerId, 4);
    EXPECT_EQ(toast.TableInvite->LobbyId(), "3");
    EXPECT_EQ(toast.TableInvite->TableId(), 1207);

    EXPECT_EQ(ToModel<Request>({{"loc", "3/x"}}).TableId(), 0);
    // A relation of 0 outranks the online flag, and in the next check being offline outranks the
    // unread count.
    EXPECT_EQ(ToModel<Request>({{"rel", 0}, {"online", false}}).NotificationType(),
              FriendNotificationType::FriendRequest);
    EXPECT_EQ(ToModel<Request>({{"unreadcount", 1}, {"online", false}}).NotificationType(),
              FriendNotificationType::Offline);
}

TEST_F(FriendsTest, UpdatesAreTypedByWhatTheyCarry) {
    Friends::UpdateList(Packet(R"({"f":[{"id":1,"rel":0,"login":5,"unreadcount":1},{"id":2,"rel":3,"login":2}]})"));
    EXPECT_THAT(Each(Friends::List(), &Friends::Friend::Relation),
                ElementsAre(Relation::RequestSent, Relation::RespondToRequest));
    // The packets run in order against one list, so each case starts from what the former left.
    // The friend is named by the number after "f/" or, as in the third case, by the id inside "p".
    const std::pair<const char*, UpdateType> cases[] = {
        {R"({"s":"f/1","p":{"online":true}})", UpdateType::Online},
        {R"({"s":"f/1","p":{"online":true,"unreadcount":2}})", UpdateType::NewMessage},
        {R"({"p":{"id":1,"loc":"4"}})", UpdateType::ChangedLocation},
        {R"({"s":"f/2","p":{"rel":1}})", UpdateType::NewFriend},
        {R"({"s":"f/2"})", UpdateType::Offline},
        {R"({"s":"f/3","p":{"rel":1,"online":true,"loc":"4/9/500/0"}})", UpdateType::FriendRequestAccepted},
        {R"({"s":"f/4","p":{"rel":0}})", UpdateType::FriendRequest},
    };
    for (const auto& [packet, type] : cases) {
        EXPECT_EQ(Friends::UpdateFriend(Packet(packet)).second.Type, type) << packet;
    }
    EXPECT_EQ(Friends::UpdateFriend({}).first, nullptr);
    // Friends 1 and 3 are online and come first; friend 2 went offline and moves to the end.
    EXPECT_THAT(Each(Friends::List(), &Friends::Friend::Id), ElementsAre(1, 3, 4, 2));
    // Friend 1 is at "4", a lobby alone, whereas friend 3 sits at a table of that lobby.
    EXPECT_THAT(Each(Friends::FriendsOnLobby(), &Friends::Friend::Id), ElementsAre(1));
    // The 2 unread messages of the update are added to the 1 from the list. The two requests
    // counted next are friends 1 and 4, both with a relation of 0.
    EXPECT_EQ(Friends::UnreadMessagesCount(), 3);
    EXPECT_EQ(Friends::FriendRequestsCount(), 2);
}

TEST_F(FriendsTest, OnlyAWellFormedTableWithAFreeSeatIsJoinable) {
    auto player = ToModel<Friends::Friend>({{"online", true}, {"loc", "4/1207/500/0"}});
    EXPECT_TRUE(player.CanJoin());
    EXPECT_EQ(player.TableBet(), 500);
    // Each location breaks one demand: all four parts present, lobby, table and bet numeric, and
    // the last number within range, where 0 passes but 77 and a value beyond 32 bits do not.
    for (const char* location : {"4/1207/500/77", "4", "", "4/1207/500", "4/1207/500/x", "4/1207/x/0", "4/create/500/0",
                                 "*/1/500/0", "4/1/500/-99999999999"}) {
        player.Location = location;
        EXPECT_FALSE(player.CanJoin()) << location;
    }
    EXPECT_FALSE(ToModel<Friends::Friend>({{"loc", "4/1207/500/0"}}).CanJoin());
}

TEST_F(PrivateMessagesTest, EachDayAsWrittenGetsADateRow) {
    using Message = PrivateMessages::Message;
    Me::Update({{"id", 1}, {"avatar", 11}});
    // The day is taken from the date as written. 23:05 at -05:00 is already May 2 in UTC, yet the
    // message stays under May 1. The unreadable date opens no row of its own.
    const auto rows = PrivateMessages::Convert(FromJsonText<std::vector<Message>>(R"([
        {"utcdate":"2024-05-01T10:00:00Z","sender":{"id":1}},
        {"utcdate":"2024-05-01T23:05:00-05:00","sender":{"id":1}},
        {"utcdate":"junk"},
        {"utcdate":"2024-05-02T09:00:00Z","sender":{"id":2}}])"),
                                               22);
    ASSERT_THAT(Each(rows, &Message::IsDateRow), ElementsAre(true, false, false, false, true, false));
    // Only row 2 follows a message of the same sender directly. Rows 1 and 5 come after a date
    // row, and row 3 has no sender.
    EXPECT_THAT(Each(rows, &Message::Following), ElementsAre(false, false, true, false, false, false));
    // The player's own messages take the avatar from Me, the others the one passed to Convert.
    EXPECT_EQ(rows[1].Sender.AvatarId, 11);
    EXPECT_EQ(rows[5].Sender.AvatarId, 22);
}

TEST_F(LastPlayedTest, KeepsTheNewestInTheStoredForm) {
    SetClock("EET-2");
    Preferences::SetString("__lastplayed__", "damaged");
    // The limit has to be set before the loop: adding player 3 then pushes out player 1.
    Config().lastPlayedStoreLimit = 2;
    for (const int id : {1, 2, 3}) {
        LastPlayed::Add(Player{.Id = id, .Nick = "Ada", .AvatarId = 5});
    }
    LastPlayed::UpdateStatusById(2, Relation::RespondToRequest);
    MainLoop::Step(15 * 60);
    // Played again: in front, with the time of the new game and the relation kept.
    LastPlayed::Add(Player{.Id = 2, .Nick = "Ada", .AvatarId = 5});
    Preferences::Reload();
    LastPlayed::Load();

    // The prefix pins field names, their order and the nulls. The time is local, 05:10:24 plus the
    // 15 minutes stepped.
    EXPECT_THAT(
        Preferences::GetString("__lastplayed__"),
        testing::StartsWith(
            R"([{"id":2,"fbid":0,"name":"Ada","avatar":5,"money":0,"level":0,"rel":3,"country":null,"channel":0,)"
            R"("unreadcount":0,"login":0,"StoredLastPlayed":"12/20/2026 05:25:24","WinCount":1,"LostCount":0,)"
            R"("online":false,"loc":null},{"id":3,)"));
    EXPECT_THAT(Each(LastPlayed::List(), &Friends::Friend::Id), ElementsAre(2, 3));
    EXPECT_THAT(Each(LastPlayed::List(), &Friends::Friend::Relation),
                ElementsAre(Relation::RequestSent, Relation::None));
    MainLoop::Step(4 * 60 + 59);
    // Minutes are cut, not rounded: 4:59 gives 4, and 19:59 gives 19 for player 3, who was not
    // played again. A friend without a stored time gives -1.
    EXPECT_EQ(LastPlayed::List()[0]->LastPlayed(), 4);
    EXPECT_EQ(LastPlayed::List()[1]->LastPlayed(), 19);
    EXPECT_EQ(Friends::Friend().LastPlayed(), -1);
}

TEST_F(ProfileTest, TheOwnProfileShowsLiveValues) {
    const auto profile = FromJsonText<Profile>(R"({"PlayerID":7,"Money":1,"Relation":4,"GinCount":1,"KnockCount":2})");
    EXPECT_EQ(profile.Money(), 1);
    Me::Update({{"id", 7}, {"money", 99}});
    // The profile is const and unchanged; Money() looks at Me on each call and prefers its balance
    // once the ids match.
    EXPECT_EQ(profile.Money(), 99);
    EXPECT_EQ(profile.Relation(), Relation::Me);
    // Two knocks out of three games are 66.67 percent, cut to 66. With no games the ratio is 0 and
    // nothing is divided.
    EXPECT_EQ(profile.SkillRatio(), 66);
    EXPECT_EQ(Profile().SkillRatio(), 0);
}

TEST_F(AvatarsTest, TheSocialPictureAndTheCurrentAvatarLead) {
    Me::Update({{"avatar", 3}, {"faceId", 500}});
    const Avatars catalogue{{{.AvatarId = 1}, {.AvatarId = 3}, {.AvatarId = 2}}};
    // Without a Facebook login -2 holds the leading place. The current avatar 3 follows, and the
    // rest keep their order.
    EXPECT_THAT(Each(Avatars::SortList(catalogue).List, &Avatars::Avatar::AvatarId), ElementsAre(-2, 3, 1, 2));
    SettingsManager::SetLastLoginType(LoginType::Facebook);
    // The face id replaces -2 after a Facebook login. Avatar 3 is not added when the catalogue
    // lacks it.
    EXPECT_THAT(Each(Avatars::SortList({}).List, &Avatars::Avatar::AvatarId), ElementsAre(500));
}

TEST_F(OffersTest, APriceGoesToTheFirstMatchOfEveryOffer) {
    Offers::List = FromJsonText<decltype(Offers::List)>(R"([{"offerid":1},
        {"offerid":2,"offerDefinitions":[{"externalref":"a"},{"externalref":"a"}]},
        {"offerid":3,"offerDefinitions":[{"externalref":"a"}]}])");
    Offers::Update(std::vector<StorePrice>{{"a", "$1"}, {"unknown", "$2"}});
    // Both products of offer 2 carry the reference "a", but the price stops at the first. Offer 3
    // is searched afresh and gets it too, and "unknown" matches nothing.
    EXPECT_THAT(Each(Offers::Get(2)->Products, &Products::Product::LocalizedPrice), ElementsAre("$1", ""));
    EXPECT_EQ(Offers::Get(3)->Products.at(0).LocalizedPrice, "$1");
    EXPECT_EQ(Offers::Get(4), nullptr);
}

} // namespace
