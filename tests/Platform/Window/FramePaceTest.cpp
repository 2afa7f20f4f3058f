#include "Platform/Window/FramePace.h"

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Task.h"
#include "Platform/Tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using detail::FramePace;

namespace {

constexpr int Rate = 60;

class FramePaceTest : public EngineTest {
protected:
    FramePaceTest() { Frames(2); }

    /// The wait after a frame that ran at `now`, on the stepped clock.
    detail::FrameWait After(double now, bool hidden) {
        return pace.Next(now, Rate, hidden ? detail::Showing::Hidden : detail::Showing::Shown);
    }

    FramePace pace;
};

TEST_F(FramePaceTest, AHiddenWindowRestsThroughFramesThatOnlyThePictureWants) {
    const Tween moving = Tween::Value(nullptr, 0.0, 1.0, {.duration = 5}, [](double) {});
    Frames();
    After(10, false);
    const detail::FrameWait shown = After(10, false);
    EXPECT_FALSE(shown.rest);
    EXPECT_NEAR(shown.seconds, 1.0 / Rate, 1e-9);

    const detail::FrameWait hidden = After(11, true);
    EXPECT_TRUE(hidden.rest) << "nothing of the tween can be seen";
    EXPECT_NEAR(hidden.seconds, FramePace::RestingLook, 1e-9) << "its end still comes on time";
}

TEST_F(FramePaceTest, WhileHiddenTheLogicKeepsItsMoments) {
    // A tween's end, a delay: each is woken for when it is due.
    const Tween ending = Tween::Value(nullptr, 0.0, 1.0, {.duration = 0.05f}, [](double) {});
    Frames();
    const detail::FrameWait toTheEnd = After(10, true);
    EXPECT_TRUE(toTheEnd.rest);
    EXPECT_NEAR(toTheEnd.seconds, 0.05 - 1.0 / 60, 1e-3);
    Seconds(0.1);

    const auto sleeper = []() -> Task<> { co_await Delay(0.04); };
    Task<> sleeping = sleeper();
    const detail::FrameWait toTheDelay = After(20, true);
    EXPECT_TRUE(toTheDelay.rest);
    EXPECT_NEAR(toTheDelay.seconds, 0.04, 1e-6);

    // A task that counts frames, as an HTTP transfer in flight does, gets them at the hidden window's rate.
    const auto counting = []() -> Task<> { co_await DelayFrames(5); };
    Task<> frames = counting();
    After(30, true);
    const detail::FrameWait next = After(30, true);
    EXPECT_FALSE(next.rest);
    EXPECT_NEAR(next.seconds, 1.0 / FramePace::HiddenFrameRate, 1e-9);
}

TEST_F(FramePaceTest, AStoppedGameRestsForTheWindowAlone) {
    // What the network brought and posted work wait for the game to run again: were either to end the rest, a
    // message that came while the window was minimised would end every rest at once, and the loop would spin.
    const Tween moving = Tween::Value(nullptr, 0.0, 1.0, {.duration = 5}, [](double) {});
    MainLoop::Post([] {});
    const detail::FrameWait stopped = pace.Next(10, Rate, detail::Showing::Stopped);
    EXPECT_TRUE(stopped.rest);
    EXPECT_TRUE(stopped.windowOnly);
    EXPECT_NEAR(stopped.seconds, FramePace::RestingLook, 1e-9);

    for (const detail::Showing running : {detail::Showing::Shown, detail::Showing::Hidden}) {
        EXPECT_FALSE(pace.Next(20, Rate, running).windowOnly) << "the posted work ends the wait";
    }
}

} // namespace
