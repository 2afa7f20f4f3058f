/*
 * Drives the game's connection over real loopback sockets, with a scripted peer as the host and a
 * recording controller in place of a scene. Game time is stepped by hand while the sockets run in
 * real time, so the helpers wait for a socket to settle before they run more frames. `SignIn`
 * brings a connection up, `Deliver` sends bytes from the host and handles them, and `Sent`
 * collects what the client wrote. Tests then compare handler calls, state changes, connect
 * outcomes and log lines. The later ones let the line go silent, break or repeat and check when
 * the client reconnects and when it gives up.
 */
#include <gmock/gmock.h>

#include "Corvane/GameNetworkController.h"
#include "Corvane/R.h"
#include "Corvane/SocialNetwork.h"
#include "Corvane/Util/Json.h"
#include "Platform/Core/Time.h"
#include "support/EngineTest.h"
#include "support/FreshModels.h"
#include "support/Hex.h"
#include "support/PollSockets.h"
#include "support/ScriptedPeer.h"

using namespace KW;
using testing::ElementsAre;
using testing::IsEmpty;
using State = GameNetwork::StateEnum;

namespace {

/// Writes down which handlers ran.
class Recorder : public GameNetworkController {
public:
    // Not emptied by `TakeCalls`; a test that wants to see just the later changes clears it
    // itself.
    std::vector<State> states;
    // Empties the record, so each look covers what has happened since the one before.
    std::string TakeCalls() { return std::exchange(_calls, {}); }

private:
    // Joins the calls with spaces in the order in which they ran, as in "RivalLeft Me
    // Player70000".
    void Note(const std::string& call) { _calls += (_calls.empty() ? "" : " ") + call; }

    void OnNetworkStateChanged(State state) override { states.push_back(state); }
    void OnUpdateMe(const Dynamic&, const Reason&) override { Note("Me"); }
    void OnRivalLeft() override { Note("RivalLeft"); }
    void OnUpdatePlayer(int id, const Dynamic&, const Reason&) override { Note(fmt::format("Player{}", id)); }
    void OnUpdateLobbyList(const Dynamic&) override { Note("LobbyList"); }
    void OnUpdateLobby(const Dynamic&) override { Note("Lobby"); }
    void OnUpdateTableList(const Dynamic&) override { Note("TableList"); }
    void OnUpdateTable(const Dynamic&) override { Note("Table"); }
    void OnStandUp(int seat, const Dynamic&) override { Note(fmt::format("StandUp{}", seat)); }
    void OnSitDown(const Dynamic*, const Dynamic&) override { Note("SitDown"); }
    // Tells a null chat apart from a missing call.
    void OnTableChat(const Dynamic* chat) override { Note(chat ? "Chat" : "NoChat"); }
    void OnReceiveGift(const Dynamic*) override { Note("Gift"); }
    void OnUpdateGame(const Dynamic&) override { Note("Game"); }
    void OnUpdateBonus(const std::string& id, const Dynamic*) override { Note("Bonus:" + id); }
    void OnUpdateMission(const Dynamic&) override { Note("Mission"); }
    void OnEvent(const std::string& type, const Dynamic&) override { Note(type); }
    void OnInvitablePlayersReceived(const Dynamic&) override { Note("Invitable"); }
    void OnTableInvite(const Dynamic*) override { Note("Invite"); }
    // Stands for a handler that fails; the test of failing handlers reaches it with one message
    // between two good ones.
    void OnError(const Dynamic&) override { throw std::runtime_error("a handler's failure"); }
    void OnCustomEvent(int type, const Dynamic*) override { Note(fmt::format("Custom{}", type)); }
    void OnUpdateFriend(int id, const Dynamic&, const Dynamic&) override { Note(fmt::format("Friend{}", id)); }
    void OnRemoveFriend(int id) override { Note(fmt::format("Unfriend{}", id)); }
    void OnUpdateFriendList(const Dynamic&) override { Note("Friends"); }
    void OnUpdateBlockedFriendList(const ValueList*, const Dynamic&) override { Note("Blocked"); }

    std::string _calls;
};

std::string Frame(std::string_view json) {
    return std::string(Codec().Encode(Json::parse(json))->Bytes());
}

// `Recorder` notes an event by its type alone, so `EventFrame("one")` shows up as "one".
std::string EventFrame(const std::string& type) {
    return Frame(R"({"c":1,"t":4,"TYPE":")" + type + "\"}");
}

class GameNetworkTest : public EngineTest {
protected:
    static constexpr int PlayerId = 70000;

    FreshModels models;

    GameNetworkTest() {
        Spawn<GameNetwork>();
        controller = Spawn<Recorder>();
        Frames();
    }

    void Connect(std::vector<int> ports) {
        // Each time the callback is called it adds an entry, so the length of `outcomes` also
        // shows that a connect was not reported twice.
        GameNetwork::Connect("127.0.0.1", std::move(ports), PlayerId, "k", "s",
                             [this](bool up) { outcomes.push_back(up); });
    }

    /// Runs frames, never ahead of a connect that is under way, until the condition holds.
    static void RunUntil(const std::function<bool()>& condition) {
        // The limit of 3600 frames ends a wait that would go on for ever.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames();
            if (condition()) {
                return;
            }
            // Without this wait the frames would run game time past the client's time-out while
            // the real socket was still connecting.
            PollSocketsUntil(NoSocketInTransition);
        }
        // Ends this helper only; the test that called it goes on.
        FAIL() << "The connection never got there";
    }

    static void RunUntil(State state) {
        RunUntil([state] { return GameNetwork::Instance->State() == state; });
    }

    /// The local port of the client's connection once its handshake has left; 0 before.
    static int HandshakeSentFrom() {
        // The port also tells connections apart: a new socket has another one, which the tests of
        // dying hosts use to see that the client has connected anew.
        for (const SocketTraffic& traffic : Socket::Traffic()) {
            if (!traffic.inTransition && traffic.localPort != 0 && traffic.bytesWritten > 0) {
                return traffic.localPort;
            }
        }
        return 0;
    }

    /// Lets the client connect, and gives its handshake.
    std::string Handshake() {
        // Waits until the bytes have left the client, so that the read below finds a frame.
        RunUntil([] { return HandshakeSentFrom() != 0; });
        peer.Accept();
        return peer.ReadFrame().value();
    }

    /// Connects, and has the host say a first word that needs no handling, which makes the connection stand.
    void SignIn() {
        peer.Listen();
        Connect({peer.Port()});
        Handshake();
        Deliver(Frame(R"({"c":232})"));
        // Drops the states of signing in, so that a test sees what comes after.
        controller->states.clear();
    }

    void Deliver(const std::string& bytes) {
        // Taken before the write, since the bytes could otherwise be counted already. A connection
        // must exist, or `at` throws.
        const std::uint64_t expected = Socket::Traffic().at(0).bytesReceived + bytes.size();
        peer.Write(bytes);
        // The bytes have to be in the client before the frame that handles them runs; the socket
        // gives no promise of that by itself.
        PollSocketsUntil([&] { return Socket::Traffic().at(0).bytesReceived == expected; });
        Frames();
    }

    /// As JSON, all that the client has sent since the last call.
    std::vector<std::string> Sent() {
        // A marker sent last. The stream keeps its order, so once the marker arrives everything
        // written before it has been read. The marker itself is not returned.
        GameNetwork::Instance->Write({{"end", true}});
        std::vector<std::string> messages;
        for (Value message; !(message = Codec().DecodeBody(peer.ReadFrame().value()).value())["end"].ToBool();) {
            messages.push_back(Json::stringify(message));
        }
        return messages;
    }

    void DropFromPeer() {
        // Reads what is pending first. Closing a socket with unread data can reset the connection,
        // and the client might then lose the last words of the host.
        Sent();
        peer.Drop();
        // Returns once the client has noticed the end and let go of its socket.
        PollSocketsUntil([] { return Socket::Traffic().empty(); });
    }

    ScriptedPeer peer;
    Ref<Recorder> controller;
    std::vector<bool> outcomes;
};

} // namespace

TEST_F(GameNetworkTest, ShakesHandsBeforeAnythingElse) {
    peer.Listen();
    Connect({peer.Port()});
    Frames();
    PollSocketsUntil(NoSocketInTransition);
    // Asked for while the handshake is still outstanding; the first frame that the peer reads must
    // be the handshake all the same.
    GameNetwork::SendGetTableList();

    // Encoded here without its header and put between the fixed bytes, so that a new client
    // version does not break the comparison.
    const std::string version(Codec().Encode(R::ClientVersionCode())->Bytes().substr(Codec::HeaderSize));
    EXPECT_EQ(Handshake(), Hex("04 07  81 63 0B  86 70 1C 11 09 15 02 00 00 01 11 70  87 73 16 00 00 1A 1C 1D 09 00 73"
                               "  82 6D 06 09 00 6B  84 6C 05 1F 18 00 FF FF FF FF  87 76 13 04 05 1F 19 18") +
                               version + Hex("86 64 01 12 0D 07 01 0C"));
    // The caller is told as soon as the handshake is out, earlier than the state says `Connected`.
    EXPECT_THAT(outcomes, ElementsAre(true));
    // A host that accepts and says nothing may be one that hangs, or closes every connection at once.
    EXPECT_THAT(controller->states, ElementsAre(State::Connecting));
    Deliver(EventFrame("welcome"));
    EXPECT_THAT(controller->states, ElementsAre(State::Connecting, State::Connected));
    EXPECT_EQ(controller->TakeCalls(), "welcome") << "told after the state";
}

TEST_F(GameNetworkTest, TriesThePortsInTurnAndGivesUp) {
    // Neither peer listens yet, so both ports refuse.
    const ScriptedPeer other;
    const auto attemptsAt = [&](const ScriptedPeer& at) { return log.Count(fmt::format("127.0.0.1:{}", at.Port())); };
    Connect({other.Port(), peer.Port()});
    RunUntil(State::Disconnected);
    // Five attempts in turn have four gaps between them, of 3 s each, which makes 12 s.
    EXPECT_NEAR(Time::Now(), 4 * 3, 0.5);
    // Time for further attempts, of which there must be none after giving up.
    Seconds(10);
    EXPECT_EQ(attemptsAt(other), 3);
    EXPECT_EQ(attemptsAt(peer), 2);
    EXPECT_THAT(outcomes, ElementsAre(false));

    // The port that worked last is tried first.
    peer.Listen();
    GameNetwork::ReConnect();
    Handshake();
    DropFromPeer();
    Frames();
    GameNetwork::ReConnect();
    Handshake();
    // One more than the three above. The first reconnect still tried this port before it reached
    // the listening one; the second went straight to the port that had worked.
    EXPECT_EQ(attemptsAt(other), 4);
}

TEST_F(GameNetworkTest, GivesASinglePortFourAttempts) {
    const ScriptedPeer closed;
    Connect({closed.Port()});
    RunUntil(State::Disconnected);
    EXPECT_EQ(log.Count(fmt::format("127.0.0.1:{}", closed.Port())), 4);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(GameNetworkTest, RefusesPortsThatMakeNoSense) {
    Connect({});
    // One port beyond 65535 spoils the whole list, although 5050 would do.
    Connect({5050, 70000});
    Seconds(1);
    // The caller still hears of both failures, even though no attempt was made.
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_FALSE(log.Has("trying to connect"));
}

TEST_F(GameNetworkTest, PingsOnlyAQuietLine) {
    SignIn();
    // 14 s stay below the silence that brings a ping, and the traffic in between starts the count
    // again. So 28 s in two halves bring none, and the 16 s further down bring one.
    Seconds(14);
    EXPECT_THAT(Sent(), IsEmpty());
    Deliver(Frame(R"({"c":232})"));
    Seconds(14);
    EXPECT_THAT(Sent(), IsEmpty());
    Deliver(Frame(R"({"c":232})"));
    Seconds(16);
    EXPECT_THAT(Sent(), ElementsAre(R"({"c":201})"));
}

/// Requests that the host hears and never answers keep the line busy on one side only.
TEST_F(GameNetworkTest, AHostThatAnswersNothingIsNoticedThoughTheClientKeepsWriting) {
    SignIn();
    // The client writes every 8 s, which must not pass for a sign of life from the host. A ping
    // after about 15 s and 10 s more without an answer make 25, well inside the 4 * 8 = 32 s.
    for (int poll = 0; poll < 4; ++poll) {
        Seconds(8);
        GameNetwork::SendGetTableList();
    }
    EXPECT_EQ(log.Count("sent nothing for 10 s"), 1);
    ASSERT_FALSE(controller->states.empty());
    // The first change is a new attempt, not the end of the connection for good.
    EXPECT_EQ(controller->states.front(), State::Connecting);
}

TEST_F(GameNetworkTest, ReconnectsAfterADropButNotAfterAKill) {
    SignIn();
    const std::string playerUpdate = Frame(R"({"c":1,"t":3})");
    const auto greeting =
        ElementsAre(R"({"c":233})", R"({"p":{},"s":"f/70000","c":232})", R"({"t":4,"y":"LoginSuccess","c":1})");
    // Two whole updates and the start of a third. The greeting must go out once despite the
    // second, and the cut piece must not be put in front of the next connection's bytes.
    Deliver(playerUpdate + playerUpdate + playerUpdate.substr(0, 4));
    EXPECT_THAT(Sent(), greeting);

    DropFromPeer();
    // No call to `Connect` here: the client has to come back by itself.
    Handshake();
    Deliver(playerUpdate);
    // The login is announced again after a reconnect, but the friends and the presence are not
    // sent a second time.
    EXPECT_THAT(Sent(), ElementsAre(R"({"t":4,"y":"LoginSuccess","c":1})"));
    // The reconnect is not reported to the caller of the first connect.
    EXPECT_THAT(outcomes, ElementsAre(true));

    // The host's word that the player is to stay out. The drop after it would otherwise start a
    // reconnect.
    peer.Write(Frame(R"({"c":200})"));
    DropFromPeer();
    controller->states.clear();
    // Long enough for an attempt to show up among the states.
    Seconds(10);
    EXPECT_THAT(controller->states, ElementsAre(State::KilledByServer));

    SignIn();
    Deliver(playerUpdate);
    // A sign-in by the player starts afresh, so the whole greeting is due again.
    EXPECT_THAT(Sent(), greeting);
}

TEST_F(GameNetworkTest, SigningOutSaysGoodbyeAndTheNextSignInGetsItsOwnSocket) {
    SignIn();
    GameNetwork::Close();
    // Comes after the goodbye, so it must not reach the old connection any more.
    GameNetwork::SendGetTableList();
    Connect({peer.Port()});
    EXPECT_EQ(peer.ReadFrame(), Hex("04 01 81 63 D3"));
    // The old stream ends right after the goodbye; neither the request nor the new handshake was
    // written to it.
    EXPECT_EQ(peer.ReadFrame(), std::nullopt);
    peer.Drop();
    // The new connection was waiting behind the old one and is accepted only now.
    EXPECT_FALSE(Handshake().empty());
}

TEST_F(GameNetworkTest, CutsFramesHoweverTheyArriveAndSurvivesAFailingHandler) {
    SignIn();
    // A value that is not a map is skipped, and a handler's failure costs only its own message.
    Deliver(EventFrame("one") + Hex("00 01 0C") + Frame(R"({"c":2})") + EventFrame("two"));
    EXPECT_EQ(controller->TakeCalls(), "one two");
    // Nothing may be handled until the last byte is there, so each look before a byte finds no
    // call.
    for (const char byte : EventFrame("three")) {
        EXPECT_EQ(controller->TakeCalls(), "");
        Deliver({byte});
    }
    EXPECT_EQ(controller->TakeCalls(), "three");

    // The received message is logged, so private values have to be masked at any depth, here in a
    // map and in a list within a map. The escape character in the name must not reach a terminal
    // either.
    Deliver(Frame(R"({"player":{"psid":"hush","name":"\u001b[2J"},"l":[{"fbToken":"hush"}]})"));
    EXPECT_TRUE(log.Has(R"("psid":"***")"));
    EXPECT_FALSE(log.Has("hush") || log.Has("\x1b"));
}

/// The length before each body keeps the stream in step, so a body that cannot be read costs only itself.
TEST_F(GameNetworkTest, SkipsAFrameThatHoldsNoWholeValueAndReadsTheNext) {
    const std::string two = EventFrame("two");
    // The length is raised by one and one byte is added to match. The frame itself is whole, but
    // its value ends one byte early.
    const std::string trailing = Hex("00") + static_cast<char>(two[1] + 1) + two.substr(2) + Hex("0C");
    std::string deep;
    // One level more than the codec accepts.
    for (int level = 0; level < Codec::DeepestNesting + 1; ++level) {
        deep += Hex("03 00 01");
    }
    // The length has to fit into one byte here. At 3 bytes a level that holds up to 85 levels, 85
    // * 3 = 255, so for a `DeepestNesting` of up to 84.
    deep = Hex("00") + static_cast<char>(deep.size()) + deep;
    SignIn();
    const struct {
        const char* what;
        std::string frame;
    } bad[] = {
        {"empty", Hex("00 00")},
        {"a key never spelt out", Hex("00 03 04 01 05")},
        {"a value cut short", Hex("00 02 09 40")},
        {"trailing bytes", trailing},
        {"nested too deeply", deep},
    };
    for (const auto& [what, frame] : bad) {
        // The bad frame stands between two good ones: "two" is heard only if exactly the bad bytes
        // were skipped.
        Deliver(EventFrame("one") + frame + two);
        EXPECT_EQ(controller->TakeCalls(), "one two") << what;
    }
    EXPECT_EQ(log.Count("hold no whole value"), std::size(bad));
    // The one attempt is that of the sign-in, so no bad frame has cost the connection.
    EXPECT_EQ(log.Count("trying to connect"), 1);
    EXPECT_THAT(controller->states, IsEmpty());
}

TEST_F(GameNetworkTest, WaitsForAFrameAsLongAsItsBytesKeepComing) {
    SignIn();
    const std::string slow = EventFrame("slow");
    for (const char byte : slow) {
        // Each pause is shorter than the silence that brings a ping, but together they take more
        // than a minute. It is the gap since the last byte that counts, not the age of the frame.
        Seconds(8);
        EXPECT_EQ(controller->TakeCalls(), "");
        Deliver({byte});
    }
    EXPECT_EQ(controller->TakeCalls(), "slow");
    EXPECT_GT(Time::Real(), 60);
    EXPECT_EQ(log.Count("trying to connect"), 1);
}

/// A host answers a ping at once. One that stays silent after it has died without closing, maybe in the middle of a
/// frame, and a new connection is the way back.
TEST_F(GameNetworkTest, ALineThatStaysSilentAfterAPingIsMadeAnew) {
    SignIn();
    // Just past the 15 s after which a quiet line is pinged.
    Seconds(15.5);
    EXPECT_THAT(Sent(), ElementsAre(R"({"c":201})"));
    // One second short of the 10 s that the host has for its answer.
    Seconds(9);
    // The answer also makes the client ask for its friends, which puts off the next ping.
    Deliver(Frame(R"({"c":201})") + EventFrame("cut").substr(0, 4));
    // Counted from the last bytes, a new connection is due after 15 s of quiet and 10 s without an
    // answer, so at 25 s. These 24 s stay below that, and the 2 s further down go beyond it.
    Seconds(24);
    EXPECT_EQ(log.Count("trying to connect"), 1) << "the answer came in time, and then part of a frame";
    EXPECT_THAT(controller->states, IsEmpty());

    Seconds(2);
    EXPECT_EQ(log.Count("sent nothing for 10 s"), 1);
    ASSERT_FALSE(controller->states.empty());
    EXPECT_EQ(controller->states.front(), State::Connecting);
    peer.Drop();
    Handshake();
    Deliver(EventFrame("back"));
    // The piece of "cut" went with the old connection; left in the buffer, it would have garbled
    // this event.
    EXPECT_EQ(controller->TakeCalls(), "back");
    EXPECT_THAT(outcomes, ElementsAre(true));
}

/// A host that hung with its port still open takes each new connection and never answers.
TEST_F(GameNetworkTest, AHostThatTakesConnectionsAndNeverAnswersIsGivenUp) {
    SignIn();
    controller->states.clear();
    const auto givenUp = [] { return GameNetwork::Instance->State() == State::Disconnected; };
    int attempts = 0;
    // The bound ends the test even if the client never gives up.
    for (; attempts < 10 && !givenUp(); ++attempts) {
        const int silent = HandshakeSentFrom();
        // Waits until the silent connection is gone. Having none at all, port 0, counts as well.
        RunUntil([&] { return HandshakeSentFrom() != silent; });
        peer.Drop();
        // Either outcome ends the wait: the client stops, or a further handshake is out and can be
        // accepted, to be met with silence again.
        RunUntil([&] { return givenUp() || HandshakeSentFrom() != 0; });
        if (!givenUp()) {
            peer.Accept();
        }
    }
    EXPECT_TRUE(givenUp());
    EXPECT_EQ(attempts, 5) << "the connection that went silent, and four that never heard a word";
    // A handshake that was sent does not make a connection stand; a word from the host would be
    // needed.
    EXPECT_THAT(controller->states, testing::Not(testing::Contains(State::Connected)));
}

/// Such a host would otherwise be tried several times a second for ever.
TEST_F(GameNetworkTest, AHostThatClosesEachConnectionAtOnceIsTriedLessAndLessOftenThenGivenUp) {
    SignIn();
    std::vector<double> attempts;
    controller->states.clear();
    const auto givenUp = [] { return GameNetwork::Instance->State() == State::Disconnected; };
    for (int connection = 0; connection < 10 && !givenUp(); ++connection) {
        const int closed = HandshakeSentFrom();
        peer.Drop();
        // The old socket may still be listed right after the drop, so a handshake counts only from
        // another port.
        RunUntil([&] { return givenUp() || (HandshakeSentFrom() != 0 && HandshakeSentFrom() != closed); });
        if (!givenUp()) {
            // Game time, which is what the client's pauses are measured in.
            attempts.push_back(Time::Now());
            peer.Accept();
        }
    }
    ASSERT_EQ(GameNetwork::Instance->State(), State::Disconnected);
    EXPECT_THAT(controller->states, testing::Not(testing::Contains(State::Connected))) << "nothing stood";
    ASSERT_EQ(attempts.size(), 3);
    // The pause doubles from 6 s to 12 s.
    EXPECT_NEAR(attempts[1] - attempts[0], 6, 0.5);
    EXPECT_NEAR(attempts[2] - attempts[1], 12, 0.5);
    // The connection of the sign-in, dropped at once, and the three that followed it.
    EXPECT_EQ(log.Count("closed the connection as soon as it was made"), 4);

    // Pressing the overlay's button starts afresh.
    GameNetwork::ReConnect();
    Handshake();
    // After 6 s the connection has stood long enough that its end is an ordinary drop, so the
    // client reconnects and the count stays at 4.
    Seconds(6);
    DropFromPeer();
    Handshake();
    EXPECT_EQ(log.Count("closed the connection as soon as it was made"), 4) << "that one stood for a while";
}

TEST_F(GameNetworkTest, RoutesEachMessageToItsHandlers) {
    SignIn();
    // A message and the handlers it must reach, in order; an empty string means that it is
    // ignored. Some rows show what wins or is refused: a chat goes before a gift in the same
    // message, a seat given as text is dropped, and the rival's leaving is told only with the
    // player's own id, 70000, not with 5. Bonuses keep the order of the message, "b" before "a".
    // Friends are recognised by exactly `f/` and a number.
    const std::pair<const char*, const char*> routes[] = {
        {R"({"t":0})", ""},
        {R"({"c":1,"t":0})", "LobbyList"},
        {R"({"c":1,"t":1,"l":[],"pl":[]})", "Lobby"},
        {R"({"c":1,"t":1,"pl":[]})", "TableList"},
        {R"({"c":1,"t":2,"table":{},"seat":1})", "Table"},
        {R"({"c":1,"t":2,"seat":3})", "StandUp3"},
        {R"({"c":1,"t":2,"seat":{}})", "SitDown"},
        {R"({"c":1,"t":2,"seat":"3"})", ""},
        {R"({"c":1,"t":2,"guest":1,"chat":{}})", ""},
        {R"({"c":1,"t":2,"chat":{},"gift":{}})", "Chat"},
        {R"({"c":1,"t":2,"chat":"text"})", "NoChat"},
        {R"({"c":1,"t":2,"gift":{}})", "Gift"},
        {R"({"c":1,"t":2,"gifttable":1})", ""},
        {R"({"c":1,"t":2,"a":8})", "Game"},
        {R"({"c":1,"t":3,"player":{"id":70000},"reason":"gameback"})", "RivalLeft Me Player70000"},
        {R"({"c":1,"t":3,"player":{"id":5},"reason":"gameback"})", "Player5"},
        {R"({"c":1,"t":3,"player":{}})", ""},
        {R"({"c":1,"t":4,"TYPE":"E","event":[],"start":1,"bonusinfo":{"b":{},"a":1}})", "Bonus:b Bonus:a Mission E"},
        {R"({"c":1,"t":4,"event":[],"bonusinfo":3})", ""},
        {R"({"c":1,"t":5,"list":[],"from":{}})", "Invitable"},
        {R"({"c":1,"t":5,"from":{}})", "Invite"},
        {R"({"c":5,"type":9})", "Custom9"},
        {R"({"c":233})", "Friends"},
        {R"({"c":238})", "Blocked"},
        {R"({"c":232,"s":"f/12","p":{}})", "Friend12"},
        {R"({"c":232,"s":"f/12"})", "Unfriend12"},
        {R"({"c":232,"s":"f/12/3"})", ""},
        {R"({"c":232,"s":"g/12"})", ""},
    };
    for (const auto& [message, calls] : routes) {
        // All rows share one connection, so a message that broke it would fail the rows after it
        // too.
        Deliver(Frame(message));
        EXPECT_EQ(controller->TakeCalls(), calls) << message;
    }
}

TEST_F(GameNetworkTest, HoldsMessagesAndTheStateForTheNextScenesController) {
    SignIn();
    // Leaves the network without a controller, as between two scenes.
    controller->GetNode().Destroy();
    Frames();
    Deliver(EventFrame("one") + EventFrame("two") + Frame(R"({"c":200})"));
    DropFromPeer();
    Seconds(1);

    controller = Spawn<Recorder>();
    Frames();
    // The held messages arrive in their order, and nothing was lost with the connection.
    EXPECT_EQ(controller->TakeCalls(), "one two");
    // Just the state that holds now is told, not the changes on the way there.
    EXPECT_THAT(controller->states, ElementsAre(State::KilledByServer));
}

TEST_F(GameNetworkTest, SendsRequestsInTheShapeThatTheHostExpects) {
    SignIn();
    // The command's own number goes out as `c`, in place of the 9 given here.
    GameNetwork::SendCommand(1, {{"c", 9}, {"a", 3}});
    GameNetwork::SendPlayNow();
    // Lobby, table and seat are joined into one target, `2/1042/0`.
    GameNetwork::SendSitDown("2", 1042, 0);
    GameNetwork::SendPlayerEvent("BonusClaim", "playcount", "");
    GameNetworkController::ConnectingPlayers(SocialNetwork::OpBlockPlayer, 5);
    // Sends nothing: the five messages expected below belong to the five calls before it.
    GameNetworkController::ConnectingPlayers(0, 5);
    EXPECT_THAT(Sent(),
                ElementsAre(R"({"c":1,"a":3})", R"({"target":"*","c":0})", R"({"target":"2/1042/0","params":{},"c":0})",
                            R"({"p1":"playcount","p2":"","t":4,"y":"BonusClaim","c":1})",
                            R"({"op":3,"target":5,"c":234})"));

    const Dynamic presence{{"loc", "2"}};
    SocialNetwork::SendPropertyUpdateForFriends(presence);
    // The same object again is not sent. A new object is, even with equal contents, as the last
    // two lines show.
    SocialNetwork::SendPropertyUpdateForFriends(presence);
    EXPECT_EQ(Sent().size(), 1u);
    SocialNetwork::SendPropertyUpdateForFriends({{"loc", "2"}});
    EXPECT_EQ(Sent().size(), 1u);
}
