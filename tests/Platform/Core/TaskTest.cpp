/*
 * Checks when coroutine tasks start, resume, fail and stop, by letting them write to a story or
 * return frame counts. Report turns a task's result, failure or cancellation into one entry, so
 * the order of entries is the order in which the reported tasks ended. Frames and Seconds move the
 * clock; results that need no frame are read straight away.
 */
#include "Platform/Core/Task.h"

#include <gmock/gmock.h>

#include "Platform/Core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Story = std::vector<std::string>;
using TaskTest = EngineTest;

class Worker : public Component {
public:
    int steps = 0;

    // The parameter is a copy living in the coroutine's frame, so its use count tells whether the
    // frame still exists. The step is counted before the first wait, which shows that the call
    // starts at once.
    Task<int> Work(std::shared_ptr<int> held) {
        ++steps;
        co_await WaitUntil([this] { return steps > 1; });
        co_return *held;
    }
    Task<> Await(Task<> other, Story* story) {
        co_await other;
        story->push_back("worker");
    }
};

Task<> Report(Task<int> task, Story* story) {
    try {
        story->push_back(std::to_string(co_await task));
    } catch (const Cancelled&) {
        story->push_back("cancelled");
    } catch (const std::exception& failure) {
        story->push_back(failure.what());
    }
}

Task<int> After(double seconds, int result, CancellationToken token = {}) {
    co_await Delay(seconds, token);
    if (result < 0) {
        throw std::runtime_error("broken");
    }
    co_return result;
}

// Gives the number of frames waited, negative if the timeout came first.
Task<int> FramesUntil(std::function<bool()> condition, double timeout) {
    const int64_t start = Time::FrameCount();
    const bool met = co_await WaitUntil(condition, timeout);
    co_return static_cast<int>(Time::FrameCount() - start) * (met ? 1 : -1);
}

Task<int> Nest(int depth) {
    co_return depth == 0 ? 0 : 1 + co_await Nest(depth - 1);
}

Task<> FinishInside(TaskSource<int> outer, TaskSource<int> inner, Story* story) {
    co_await outer.GetTask();
    story->push_back("before");
    inner.TrySetResult(2);
    story->push_back("after");
}

} // namespace

TEST_F(TaskTest, AMemberTaskEndsSilentlyWithItsComponent) {
    Story story;
    auto& worker = Spawn<Worker>();
    const auto held = std::make_shared<int>(1);
    const TaskSource<> late;
    Report(worker.Work(held), &story).Forget();
    worker.Await(late.GetTask(), &story).Forget();
    EXPECT_EQ(worker.steps, 1);

    worker.GetNode().Destroy();
    Frames();
    EXPECT_EQ(held.use_count(), 1) << "the coroutine's frame is gone";

    // Completing what the destroyed worker awaited must not resume it: no "worker" entry may
    // follow.
    late.TrySetResult();
    Frames(2);
    EXPECT_THAT(story, ElementsAre("cancelled"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TaskTest, TasksStartAtOnceAndNestReentrantly) {
    EXPECT_EQ(Nest(50).Result(), 50);

    Story story;
    const TaskSource<int> outer;
    const TaskSource<int> inner;
    FinishInside(outer, inner, &story).Forget();
    Report(inner.GetTask(), &story).Forget();
    Report(inner.GetTask(), &story).Forget();
    // Resumes FinishInside within this call. Setting inner to 2 there resumes both reports before
    // it returns, hence both entries ahead of "after".
    outer.TrySetResult(1);
    EXPECT_FALSE(inner.TrySetResult(3));
    EXPECT_THAT(story, ElementsAre("before", "2", "2", "after"));
}

TEST_F(TaskTest, FailuresReachTheAwaiterOrTheLogAndCancellationsNeither) {
    Story story;
    CancellationSource source;
    Report(After(0.1, -1), &story).Forget();
    Report(After(0.1, 7).Until(source.Token()), &story).Forget();
    After(0.1, 1, source.Token()).Forget();
    After(0.1, -1).Forget();
    // Comes before any frame has run, so the cancelled wait is reported ahead of the failure at
    // 0.1 seconds.
    source.Cancel();
    Seconds(0.2);
    EXPECT_THAT(story, ElementsAre("cancelled", "broken"));
    EXPECT_THAT(log.Errors(), ElementsAre("A task failed: broken"));
}

TEST_F(TaskTest, WaitsFollowGameTime) {
    const Task<int> delayed = After(0.5, 1);
    const Task<int> timedOut = FramesUntil([] { return false; }, 0.5);
    EXPECT_EQ(FramesUntil([] { return true; }, 0.5).Result(), 0);
    int repeats = 0;
    InvokeRepeating(Root(), 0.1, 0.2, [&] { ++repeats; });

    // A hundred frames at scale 0 add nothing to game time but still count as frames. Thirty more
    // make up the half second, so the timeout gives -(100 + 30) = -130. The repeats fall at 0.1,
    // 0.3 and 0.5 seconds.
    Time::SetScale(0);
    Frames(100);
    Time::SetScale(1);
    Frames(29);
    EXPECT_FALSE(delayed.IsDone());
    Frames();
    EXPECT_TRUE(delayed.IsDone());
    EXPECT_EQ(timedOut.Result(), -130);
    EXPECT_EQ(repeats, 3);
}
