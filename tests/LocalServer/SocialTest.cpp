/*
 * Follows what passes between players outside a match: friendships, blocks, messages, referrals
 * and imported friends. A test acts through one client, then looks at the result from the other
 * side, in that client's inbox, in a newly fetched list or profile, or through the server's
 * controls. The ids 1001 and 1002 in the expected messages are Ann's and Bob's.
 */
#include <set>

#include "LocalServer/ServerTest.h"

namespace server {
namespace {

class Social : public ServerTest {
protected:
    Social() { bob.Join(); }

    // As used here, operation 1 asks for a friendship, 2 accepts one, 3 blocks and -2 ends it.
    static void Operate(ScriptedClient& client, int operation, int targetId) {
        client.Send({{"c", Command::Friendship}, {"op", operation}, {"target", targetId}});
    }

    static Value Relation(ScriptedClient& viewer, int targetId) {
        return viewer.Post("profile", {{"source", viewer.Id()}, {"target", targetId}})["Relation"];
    }

    static ValueList FriendList(ScriptedClient& client) {
        client.Send({{"c", Command::FriendList}});
        return client.Take("f")["f"].Items();
    }

    // The action decides which fields count: "nm" sends the text to the other player, "mb" fetches
    // the conversation and "dc" deletes it.
    static Value Mail(ScriptedClient& client, const char* action, int otherId, const Value& text = {}) {
        return client.Post("msg", {{"p", client.Id()}, {"a", action}, {"t", otherId}, {"m", text}});
    }

    // Ann's inbox is emptied at the end, so that a later Take or Heard does not meet the messages
    // of the friendship itself. Bob's is left as it is.
    void Befriend() {
        Operate(ann, 1, bob.Id());
        Operate(bob, 2, ann.Id());
        Heard(ann);
    }
};

TEST_F(Social, AFriendshipNeedsARequestAndEndsForBoth) {
    // The first acceptance comes before there is a request, and the second is Ann accepting her
    // own. Neither may count, so the relation is still pending below.
    Operate(ann, 2, bob.Id());
    Operate(ann, 1, bob.Id());
    Operate(ann, 2, bob.Id());
    EXPECT_EQ(bob.Take("p")["p"]["rel"], 0);
    EXPECT_EQ(FriendList(bob).at(0)["rel"], 0);
    EXPECT_EQ(Relation(ann, bob.Id()), 0);
    // A pending request looks different from its two ends in a profile: 0 for whoever asked, 3 for
    // whoever was asked.
    EXPECT_EQ(Relation(bob, ann.Id()), 3);

    Operate(bob, 2, ann.Id());
    const Value update = ann.Take("p")["p"];
    // The update is compared with a copy of itself that has these entries laid over it. They are
    // equal only if the update already holds these values; its other entries are free.
    EXPECT_EQ(update,
              update.Entries().Clone().AddAll({{"rel", 1}, {"name", "Guest 1002"}, {"online", true}, {"loc", "0"}}));

    Operate(bob, -2, ann.Id());
    // Without a "p" entry, a message about a friend's path means that the friend is gone from the
    // list.
    EXPECT_EQ(ann.Take("s"), (Dynamic{{"c", 232}, {"s", "f/1002"}}));
    EXPECT_TRUE(FriendList(ann).empty() && FriendList(bob).empty());
}

TEST_F(Social, ABlockStopsRequestsMessagesAndInvitations) {
    Befriend();
    Operate(ann, 3, bob.Id());
    // Bob tries each way to reach Ann. Ending the friendship from his side must not lift her block
    // either, so her view of him stays at 2.
    Operate(bob, -2, ann.Id());
    Operate(bob, 1, ann.Id());
    EXPECT_FALSE(Mail(bob, "nm", ann.Id(), "Hello?")["success"].ToBool());
    bob.Get("*");
    bob.Update(Target::Invite, {{"player", ann.Id()}});
    EXPECT_EQ(Heard(ann), "");
    EXPECT_EQ(Relation(ann, bob.Id()), 2);
}

TEST_F(Social, FriendsSeeWhereEachOtherAre) {
    Befriend();
    bob.Get("*");
    EXPECT_EQ(ann.Take("p")["p"], (Dynamic{{"loc", fmt::format("0/{}/200/0", controls.TableOf(bob.Id())->id)}}));
    bob.Send({{"c", Command::Kill}});
    EXPECT_EQ(ann.Take("p")["p"], (Dynamic{{"online", false}}));
    Wait(5 * Minute);
    // The friend list gives the time since the friend left in minutes: a wait of five reads as 5.
    EXPECT_EQ(FriendList(ann).at(0)["login"], 5);
}

TEST_F(Social, AMessageIsUnreadUntilFetchedAndDeletedForOneSideOnly) {
    Befriend();
    // The percent sign, quotes, ampersand and suit symbol would each be damaged by a wrong escape
    // on the way.
    Mail(bob, "nm", ann.Id(), "100% \"gin\" & ♠");
    bob.Send({{"c", Command::Nudge}, {"s", "f/1001"}, {"p", Dynamic{{"unreadcount", 1}}}});
    // Bob addressed Ann's path, but she receives the same content under his, which tells her who
    // sent it.
    EXPECT_EQ(ann.Take("p"), (Dynamic{{"c", 232}, {"s", "f/1002"}, {"p", Dynamic{{"unreadcount", 1}}}}));
    EXPECT_EQ(FriendList(ann).at(0)["unreadcount"], 1);

    const Value message = Mail(ann, "mb", bob.Id()).Items().at(0);
    EXPECT_EQ(message["text"], "100% \"gin\" & ♠");
    // The clock has not moved since the fixture set it to ten o'clock, so the time can be compared
    // exactly.
    EXPECT_EQ(message["utcdate"], "2024-10-04T10:00:00+00:00");
    // Fetching the conversation is what marks it as read.
    EXPECT_EQ(FriendList(ann).at(0)["unreadcount"], 0);

    Mail(ann, "dc", bob.Id());
    EXPECT_EQ(Mail(ann, "mb", bob.Id()).Items().size(), 0U);
    EXPECT_EQ(Mail(bob, "mb", ann.Id()).Items().size(), 1U);
}

TEST_F(Social, HousePlayersAcceptAnswerInviteAndFillTheBoards) {
    Operate(ann, 1, 7);
    Wait(5 * Second);
    Mail(ann, "nm", 7, "Hello");
    Wait(4 * Minute);
    // Two messages are Ann's own and the answer to it.
    EXPECT_EQ(Mail(ann, "mb", 7).Items().size(), 2U);

    const Value host = ann.Take("from")["from"];
    ann.Get(host["loc"].ToString() + "/0");
    // The host is compared with whoever sits opposite Ann, so the test does not depend on which
    // house player invited her.
    EXPECT_EQ(host["id"], controls.TableOf(ann.Id()).value().opponentId);

    const Value boards = ann.Post("leaderboard");
    EXPECT_EQ(boards["daily"].Items().size(), 50U);
    EXPECT_GT(boards["general"].Items()[0]["money"].ToLong(), boards["general"].Items()[1]["money"].ToLong());
    EXPECT_TRUE(boards["xp"].Items().at(0)["money"].IsNull());
}

TEST_F(Social, EveryHousePlayerWearsAFaceThatGoesWithTheName) {
    // The client's figures: the odd ones are women's, the even ones men's, and the fourteenth is either.
    const std::set<std::string> women{
        "Isolde", "Octavia", "Beatrix", "Ximena", "Yasmin", "Freya", "Celeste", "Ingrid", "Odette", "Priya",
        "Noor",   "Saskia",  "Amara",   "Wren",   "Elodie", "Leila", "Mirela",  "Hazel",  "Junia",  "Delphine",
        "Signe",  "Clover",  "Zainab",  "Maeve",  "Poppy",  "Lotte", "Rosalie", "Tilda",  "Imani",  "Greta"};
    for (int id = 1; id <= 60; ++id) {
        const int figure = controls.Avatar(id) % 18;
        // Figure 14 is even, so the next check would take it for a man's. It is ruled out here
        // because it would say nothing about the name; an avatar of 32, for example, gives 32 % 18
        // = 14.
        EXPECT_NE(figure, 14) << controls.Name(id);
        EXPECT_EQ(figure % 2 == 1, women.contains(controls.Name(id))) << controls.Name(id) << " wears " << figure;
    }
}

TEST_F(Social, AReferralPaysBothOnceAndMakesFriends) {
    const Value code = bob.Take("player")["player"]["referral"];
    EXPECT_EQ(ann.Post("addRefer", {{"code", "NOPE"}})["code"], "1");
    EXPECT_EQ(bob.Post("addRefer", {{"code", code}})["code"], "2");
    EXPECT_EQ(ann.Post("addRefer", {{"code", code}})["targetId"], bob.Id());
    // Ann has already used Bob's code, so a further one is refused and the sums below contain a
    // single reward each.
    EXPECT_EQ(ann.Post("addRefer", {{"code", "MARLOW"}})["code"], "3");
    Operate(ann, 2, bob.Id());

    EXPECT_EQ(bob.Take("p")["p"]["rel"], 1);
    EXPECT_EQ(controls.Money(ann.Id()), StartingChips + 2'500);
    EXPECT_EQ(controls.Money(bob.Id()), StartingChips + 2'500);
}

TEST_F(Social, FriendsFromTheSocialNetworkAreMerged) {
    ann.SignIn({{"fbtoken", "test-token-100001"}});
    // The list travels as JSON text inside the request. Of its four entries just one may become a
    // friend; among the others are a zero id, the number in Ann's own token and a bare number
    // where an object belongs.
    ann.Post("social/mergefbfriends", {{"list", R"([{"id": "200001"}, {"id": "0"}, {"id": "100001"}, 5])"}});
    ASSERT_EQ(FriendList(ann).size(), 1U);
    EXPECT_EQ(FriendList(ann)[0]["name"], "Marlow");
}

} // namespace
} // namespace server
