#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "LocalServer/Realtime/Protocol.h"
#include "support/Hex.h"
#include "support/Journey.h"

namespace {

/// The line to the game server as it fails in the world: frames that cannot be read, a slow line, a server that hangs
/// and one that closes every connection at once.
class ConnectionJourney : public Journey {
protected:
    void WaitForOverlay(std::string_view panel, double seconds = Patience) {
        WaitUntil(fmt::format("the {} panel shows", panel), [panel] { return IsVisible(panel); }, seconds);
        EXPECT_TRUE(IsVisible("ConnectionOverlay/Dialog"));
    }

    /// Runs frames until `done`, and counts those in which the overlay was not up.
    long FramesWithoutOverlay(std::string_view what, const std::function<bool()>& done, double seconds) {
        long hidden = 0;
        WaitUntil(
            what,
            [&] {
                hidden += IsVisible("ConnectionOverlay/Dialog") ? 0 : 1;
                return done();
            },
            seconds);
        return hidden;
    }

    void WaitForOverlayToGo() {
        WaitUntil("the overlay has gone", [] { return !IsVisible("ConnectionOverlay/Dialog"); });
    }

    /// A change that nothing waits for is counted up on the lobby's panel as soon as the lobby is at rest.
    void ExpectBalanceShown(int64_t balance) {
        WaitUntil("the balance has come", [&] { return Me::Player.Money == balance; });
        WaitUntil("the balance shows",
                  [&] { return TextOf("MoneyPanel/Money") == Text("Common.chips").With(balance).Format(); });
    }

    Dynamic MoneyUpdate(int64_t balance) const {
        return {{"c", GameNetwork::Update},
                {"t", GameNetwork::TargetPlayer},
                {"player", Dynamic{{"id", PlayerId()}, {"money", balance}}}};
    }

    long Attempts() const { return log.Count("trying to connect"); }
};

TEST_F(ConnectionJourney, FramesThatCannotBeReadAreSkippedAndTheNextOnesArrive) {
    SignIn();
    const long attempts = Attempts();
    // Empty; a key that was never spelt out; a whole value and a byte more.
    Server().SendBytes(PlayerId(), Hex("00 00  00 03 04 01 05  00 02 0C 0C"));
    Server().Send(PlayerId(), MoneyUpdate(4321));
    ExpectBalanceShown(4321);
    EXPECT_EQ(log.Count("hold no whole value"), 3);
    EXPECT_EQ(Attempts(), attempts) << "the connection stood";
}

TEST_F(ConnectionJourney, ALongFrameOnASlowLineArrivesWhole) {
    constexpr int BytesPerSecond = 5000;
    SignIn();
    const long attempts = Attempts();
    Dynamic update = MoneyUpdate(7654);
    update.Set("motto", std::string(60'000, 'x'));
    Server().SetLineRate(BytesPerSecond);
    Server().Send(PlayerId(), update);
    const double sent = Time::Real();
    WaitUntil("the long frame has come", [] { return Me::Player.Money == 7654; }, 30);
    EXPECT_GT(Time::Real() - sent, 10) << "it took its time";
    Server().SetLineRate(0);
    ExpectBalanceShown(7654);
    EXPECT_EQ(Attempts(), attempts);
}

TEST_F(ConnectionJourney, AServerThatHangsIsNoticedAndRejoinedWhenItWakes) {
    SignIn();
    Server().SetSilent(true);
    // A ping goes out after 15 s without a write, and its answer has 10 s to come.
    WaitForOverlay("Connecting", 30);
    EXPECT_FALSE(CanTap("PlayNowButton"));
    // The line is made anew while the server stays silent: the lobby must not look alive meanwhile.
    const long attempts = Attempts();
    EXPECT_EQ(FramesWithoutOverlay("two more attempts", [&] { return Attempts() >= attempts + 2; }, 90), 0);
    Server().SetSilent(false);
    WaitForOverlayToGo();
    Server().SetMoney(PlayerId(), 2468);
    ExpectBalanceShown(2468);
    EXPECT_TRUE(Server().IsOnline(PlayerId()));
}

TEST_F(ConnectionJourney, AServerThatClosesEachConnectionAtOnceIsTriedAFewTimesAndThenGivenUp) {
    SignIn();
    const long attempts = Attempts();
    Server().CloseAfterHandshake(true);
    Server().Drop(PlayerId());
    WaitForOverlay("Connecting");
    EXPECT_EQ(FramesWithoutOverlay(
                  "the attempts are given up", [] { return IsVisible("Disconnected"); }, 60),
              0)
        << "no connection stood long enough to be shown as one";
    EXPECT_TRUE(Shows("Connection lost"));
    EXPECT_LE(Attempts() - attempts, 5);
    EXPECT_GE(log.Count("closed the connection as soon as it was made"), 3);
    Step(60);
    EXPECT_LE(Attempts() - attempts, 5) << "nothing more after giving up";

    Server().CloseAfterHandshake(false);
    Tap("ReconnectButton");
    WaitForOverlayToGo();
    WaitUntil("the player is online", [this] { return Server().IsOnline(PlayerId()); });
    Tap("PlayNowButton");
    WaitForScene("TableScene");
}

} // namespace
