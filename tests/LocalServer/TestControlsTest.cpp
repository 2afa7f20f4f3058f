/*
 * Checks the controls that let a test spoil the server's behaviour or steer a house player. Most
 * are set on the running server, and the effect is read from the next sign-in, connection or move;
 * a ban and a newer version can also be given as options at the start. The last test uses a server
 * that runs by itself, so its client waits for messages instead of polling for them.
 */
#include "LocalServer/ServerTest.h"
#include "support/CardNames.h"

namespace server {
namespace {

using Controls = ServerTest;

TEST_F(Controls, SignInAndWelcomeCanBeSpoiled) {
    controls.SetBanned(true);
    EXPECT_EQ(bob.SignIn()["code"], -3);
    controls.SetBanned(false);
    controls.SetDeadFirstPort(true);
    // Reading a number from the list stops at the first character that is no digit, so this tries
    // the first port alone.
    EXPECT_FALSE(LoopbackSocket(std::stoi(bob.SignIn()["gamePortAlternatives"].ToString())).open);

    controls.SetSilent(true);
    bob.Connect();
    bob.Send({{"c", Command::Ping}});
    EXPECT_EQ(Heard(bob), "");
    // Once awake, the server reads the handshake that it slept through, and answers what follows.
    controls.SetSilent(false);
    bob.Send({{"c", Command::Ping}});
    EXPECT_EQ(Heard(bob), "player list lobby bonusinfo event c233 c238 TYPE c201");

    controls.WithholdAcceptance(true);
    // The hook sees each outgoing message, and its result says whether to send it. With updates
    // alone let through, the welcome below ends before c233, c238 and TYPE.
    controls.SetOutgoingHook([](int, Dynamic& message) { return message["c"] == Command::Update; });
    bob.Connect();
    EXPECT_EQ(Heard(bob), "player list lobby bonusinfo event");
}

/// What a person starts the server with, to see the client's prompts by hand.
TEST_F(Controls, OptionsBanEveryoneOrNameANewerVersionFromTheStart) {
    Options banning = MakeOptions("banning");
    banning.banned = true;
    LocalServer banned(std::move(banning));
    EXPECT_EQ(ScriptedClient(banned, "carol").SignIn()["code"], -3);

    Options updating = MakeOptions("updating");
    updating.newestVersion = 90;
    LocalServer newer(std::move(updating));
    EXPECT_EQ(ScriptedClient(newer, "carol").SignIn()["version"], 90);
    // The fixture's own server was given no newest version and reports 0.
    EXPECT_EQ(bob.SignIn()["version"], 0);
}

TEST_F(Controls, TheBotFollowsItsScriptAndQuitsOnRequest) {
    const int king = CardNamed("Kd");
    // The bot opens. It passes on 2s, Ann passes too, then it draws the king from the stock and
    // throws it, which leaves the king on top of 2s.
    controls.QueueDeal({.upCard = CardNamed("2s"), .stock = {king}, .playerStarts = false});
    controls.ScriptBot({{Move::Kind::Pass}, {Move::Kind::DrawStock}, {Move::Kind::Throw, king}});
    ann.Get("*");
    Wait(20 * Second);
    ann.Play({Move::Kind::Pass});
    Wait(5 * Second);
    EXPECT_EQ(controls.TableOf(ann.Id())->discards, CardsNamed("2s Kd"));

    Heard(ann);
    controls.MakeOpponentQuit(ann.Id());
    EXPECT_EQ(Heard(ann), "player gameback player seat");
}

TEST_F(Controls, AHouseFriendWritesAndLeavesOnAFreeRunningServer) {
    Options options = MakeOptions("free");
    options.stepped = false;
    LocalServer running(options);
    ScriptedClient client(running);
    const int friendId = running.Controls().HouseBefriends(client.Join().Id());
    running.Controls().HouseMessages(friendId, client.Id(), "Hello");
    running.Controls().SetHouseOnline(friendId, false);

    // Other messages are skipped, so the three checks also fix the order in which friendship,
    // message and departure arrive.
    const auto next = [&] { return client.Expect([](const Dynamic& message) { return message.ContainsKey("p"); }); };
    EXPECT_EQ(next()["p"]["rel"], 1);
    EXPECT_EQ(next()["p"]["unreadcount"], 1);
    EXPECT_EQ(next()["p"]["online"], false);
}

} // namespace
} // namespace server
