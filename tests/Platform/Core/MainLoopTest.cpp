/*
 * Checks how the main loop tells its caller when the next frame is needed: at once, after a number
 * of seconds, or not at all. Tasks, tweens, particles and posted work each add to that answer,
 * which is read through FrameRequested and SecondsUntilDue. The tests first let the start-up
 * frames pass, as those would otherwise count as requests.
 */
#include "Platform/Core/MainLoop.h"

#include <limits>

#include "Platform/Core/Task.h"
#include "Platform/Core/Time.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// An infinite wait is how the loop says that nothing will come due.
constexpr double Never = std::numeric_limits<double>::infinity();

class MainLoopTest : public EngineTest {
protected:
    /// Once the frames that starting it needs have run.
    static void Settle() { Frames(2); }
};

TEST_F(MainLoopTest, AFrameThatNothingAskedForIsNotWantedAndNoWaitComesDue) {
    Settle();
    EXPECT_FALSE(MainLoop::FrameRequested());
    EXPECT_EQ(MainLoop::SecondsUntilDue(), Never);

    MainLoop::RequestFrame();
    EXPECT_TRUE(MainLoop::FrameRequested());
    Frames();
    EXPECT_FALSE(MainLoop::FrameRequested()) << "a request lasts one frame";
}

TEST_F(MainLoopTest, ADelayComesDueInRealSecondsAtTheGamesPace) {
    Settle();
    const auto waiting = [](double seconds) -> Task<> { co_await Delay(seconds); };
    Task<> task = waiting(2);
    EXPECT_FALSE(MainLoop::FrameRequested());
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 2, 1e-6);

    Time::SetScale(0.5f);
    // At half speed, the 2 seconds of game time that are left take 2 / 0.5 = 4 real ones. No frame
    // has run, so nothing of the delay is used up yet.
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 4, 1e-6);
    Time::SetScale(0);
    EXPECT_EQ(MainLoop::SecondsUntilDue(), Never) << "stopped game time never brings it";
    Time::SetScale(1);

    // Slightly more than the delay, so that a frame surely falls after its end.
    Seconds(2.05);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(MainLoop::SecondsUntilDue(), Never);
}

TEST_F(MainLoopTest, WaitsOnFramesTweensAndPostedWorkWantTheNextFrame) {
    Settle();
    const auto waitingFrames = []() -> Task<> { co_await DelayFrames(3); };
    Task<> frames = waitingFrames();
    EXPECT_TRUE(MainLoop::FrameRequested());
    Frames(3);
    EXPECT_TRUE(frames.IsDone());
    Settle();
    EXPECT_FALSE(MainLoop::FrameRequested());

    double value = 0;
    const Tween tween = Tween::Value(nullptr, 0.0, 1.0, {.duration = 0.5f}, [&value](double now) { value = now; });
    EXPECT_TRUE(MainLoop::FrameRequested()) << "a new tween starts with the next frame";
    Frames();
    EXPECT_TRUE(MainLoop::FrameRequested());
    Seconds(0.6);
    Frames();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(MainLoop::FrameRequested());

    bool ran = false;
    MainLoop::Post([&ran] { ran = true; });
    EXPECT_TRUE(MainLoop::FrameRequested());
    Frames();
    EXPECT_TRUE(ran);
}

TEST_F(MainLoopTest, AHeldValueAndAnEffectBetweenBurstsWantNoFrameUntilTheirNextMoment) {
    Settle();
    bool held = false;
    Tween::Value(nullptr, 0.5, 0.5, {.duration = 2}, [](double) {}).OnComplete([&held] { held = true; });
    Frames();
    EXPECT_FALSE(MainLoop::FrameRequested()) << "it writes the same value in every frame";
    // One frame of 1/60 second has been spent of the 2 seconds.
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 2 - 1.0 / 60, 1e-3);
    Seconds(2);
    EXPECT_TRUE(held);

    auto& effect =
        Spawn<ParticleSystem>(ParticleSettings{.duration = 2, .bursts = {{0, 3}, {1.5f, 3}}, .lifetime = {0.5f}});
    effect.Play();
    EXPECT_TRUE(MainLoop::FrameRequested());
    Frames();
    EXPECT_EQ(effect.ParticleCount(), 3);
    EXPECT_FALSE(MainLoop::FrameRequested()) << "nothing draws them, so their moves cannot be seen";
    Seconds(0.6);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(MainLoop::FrameRequested()) << "nothing is alive until the next burst";
    // One frame and then 0.6 seconds make 37 frames since the effect began.
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 1.5 - 37.0 / 60, 1e-3);
    Seconds(0.9);
    EXPECT_EQ(effect.ParticleCount(), 3);
}

TEST_F(MainLoopTest, MotionThatChangesNothingOnScreenIsSteppedLessOftenYetEndsAndWakesOnTime) {
    Settle();
    // Like a countdown whose label changes once a second.
    const double start = Time::Real();
    double endedAt = 0;
    Tween::Value(nullptr, 3.0, 0.0, {.duration = 3}, [](double) {}).OnComplete([&endedAt] { endedAt = Time::Real(); });
    // Has to outlive the task, which writes to it through a reference.
    double wokenAt = 0;
    const auto sleeper = [](double& at) -> Task<> {
        co_await Delay(0.567);
        at = Time::Real();
    };
    Task<> task = sleeper(wokenAt);
    // As the window does: at the frame rate when asked, else when something comes due.
    int frames = 0;
    const auto frame = [&frames](bool changed) {
        MainLoop::Step(MainLoop::FrameRequested() ? 1.0 / 60 : MainLoop::SecondsUntilDue());
        MainLoop::PictureDrawn(changed);
        ++frames;
    };

    frame(true);
    EXPECT_TRUE(MainLoop::FrameRequested()) << "what changed may go on changing";
    for (int i = 0; i < 3; ++i) {
        frame(false);
        EXPECT_TRUE(MainLoop::FrameRequested()) << "a slow move crosses pixels only now and then";
    }
    frame(false);
    EXPECT_FALSE(MainLoop::FrameRequested());
    // The picture has stayed the same for four frames, which is 4/60 of a second.
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 2.0 / 60, 1e-6) << "half of the time that the picture stayed";
    while (Time::Real() < start + 1) {
        frame(false);
    }
    EXPECT_NEAR(MainLoop::SecondsUntilDue(), 0.1, 1e-6) << "at least ten times a second";
    // The wait falls between two paced steps, so the time until due must shorten the step to meet
    // it.
    EXPECT_NEAR(wokenAt, start + 0.567, 1e-6) << "a wait in time is not paced";
    EXPECT_LT(frames, 30) << "rather than 60";
    const Tween young = Tween::Value(nullptr, 0.0, 1.0, {.duration = 0.5f}, [](double) {});
    frame(false);
    frame(false);
    EXPECT_TRUE(MainLoop::FrameRequested()) << "a motion that has just begun gets every frame at first";
    // Stopped, so that it does not affect the pace of the countdown below.
    young.Stop();

    frame(true);
    EXPECT_TRUE(MainLoop::FrameRequested()) << "a change brings back every frame";
    while (endedAt == 0) {
        frame(false);
    }
    // The last step is cut short to land on the end, though the pace alone would allow a tenth of
    // a second.
    EXPECT_NEAR(endedAt, start + 3, 1e-6) << "the end is written and called back on time";
    EXPECT_FALSE(MainLoop::FrameRequested());
    EXPECT_EQ(MainLoop::SecondsUntilDue(), Never);
}

TEST_F(MainLoopTest, PostingFromAnyThreadWakesWhoeverRests) {
    int wakeUps = 0;
    MainLoop::SetWakeUp([&wakeUps] { ++wakeUps; });
    MainLoop::Post([] {});
    // The callback refers to a local counter, so it is taken away before the test ends. The second
    // post then wakes nobody, which leaves the count at 1.
    MainLoop::SetWakeUp(nullptr);
    MainLoop::Post([] {});
    EXPECT_EQ(wakeUps, 1);
}

} // namespace
