#include "support/Journey.h"

using server::HttpFault;

namespace {

class DriverLockstepTest : public Journey {};

/// A request that the client gave up is answered later, while the client waits for another that the server holds:
/// the clock must not wait on the network for it.
TEST_F(DriverLockstepTest, ARequestGivenUpAndAnsweredLaterDoesNotHoldTheClockBack) {
    constexpr int64_t LongerThanTheClientWaits = 20'000;
    SignIn();
    Server().SetFault("profile", {.kind = HttpFault::Kind::Delay, .delayMs = LongerThanTheClientWaits});
    Tap("ProfileButton");
    WaitForDialogs({"ProfileCard"});
    Step(16);
    Tap("CloseButton");
    Tap("ProfileButton");
    WaitForDialogs({"ProfileCard"});
    EXPECT_EQ(Game().Server()->Requests().held, 2U);
    // The first is answered, to nobody, while the second is held.
    Step(8);
    Server().ClearFaults();
    Step(1);
    EXPECT_FALSE(log.Has("does not settle"));
}

} // namespace
