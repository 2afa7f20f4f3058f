/*
 * Drives coroutines from the main loop. A suspended task enlists a Wait, which is tested in each
 * step of its moment; once it is met, timed out, failed or cancelled, its task resumes. A task
 * that finishes resumes its awaiters at once, while an abandoned one loses its frame immediately
 * and has its awaiters resumed by the next StepTasks. The lists of coroutines, waits and abandoned
 * tasks are shared without locks, so all of this must stay on one thread.
 */
#include "Platform/Core/Task.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"

namespace engine {
namespace {

using detail::TaskState;

/// Sums of frame lengths miss round numbers by a hair; a wait of 0.5 s must still end after 30 frames.
constexpr double ClockTolerance = 1e-7;

[[clang::no_destroy]] std::vector<TaskState*> coroutines;
/// Ended waits leave a null until the next step, so that a step in progress keeps its place.
[[clang::no_destroy]] std::vector<Wait*> waits;
[[clang::no_destroy]] std::vector<std::shared_ptr<TaskState>> abandoned;

Wait WaitOnClock(double (*clock)(), double seconds, CancellationToken token) {
    const double end = clock() + seconds - ClockTolerance;
    // The frame test makes even a delay of 0 seconds last until a later frame.
    const auto test = [clock, end, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end ? Wait::Outcome::Met : Wait::Outcome::Pending;
    };
    return {test, std::move(token), Wait::Moment::TaskStep, end};
}

Wait WaitForCondition(std::function<bool()> condition, double (*clock)(), double timeout, CancellationToken token) {
    const double end = clock() + timeout - ClockTolerance;
    auto test = [condition = std::move(condition), clock, end] {
        // Tested before the clock, so a condition that comes true in the very step of the timeout
        // still counts as met.
        if (condition()) {
            return Wait::Outcome::Met;
        }
        return clock() >= end ? Wait::Outcome::TimedOut : Wait::Outcome::Pending;
    };
    return {std::move(test), std::move(token), Wait::Moment::TaskStep, end};
}

void AbandonWhere(bool (*unwanted)(const TaskState&)) {
    // Collected first, because Abandon takes tasks out of the list being walked; the shared
    // pointers keep each state alive until its turn.
    std::vector<std::shared_ptr<TaskState>> found;
    for (TaskState* task : coroutines) {
        if (unwanted(*task)) {
            found.push_back(task->shared_from_this());
        }
    }
    // The newest first: a task may point into the frame of the one that started it.
    std::for_each(found.rbegin(), found.rend(), [](const auto& task) { task->Abandon(); });
}

Task<> Repeat(const Object& /*owner*/, double first, double period, std::function<void()> action,
              CancellationToken token) {
    double due = Time::Now() + first;
    // The captured references stay valid because the locals live in the same coroutine frame as
    // the wait that uses them.
    const auto callWhenDue = [&] {
        if (Time::Now() >= due - ClockTolerance) {
            // Missed periods are not made up in a burst: with a period of 1, a call due at 5 but
            // made at 7.5 sets the next due time to 7.5, not 6.
            due = std::max(due + period, Time::Now());
            MainLoop::Isolate("A repeated call", action);
        }
        return false;
    };
    co_await NextFrame(token);
    // One wait that never ends, so that a repetition allocates nothing.
    co_await WaitUntil(callWhenDue, token);
}

} // namespace

namespace detail {

TaskState::~TaskState() {
    if (_failure && !_failureSeen) {
        MainLoop::Isolate("A task", [this] { RethrowFailure(); });
    }
}

void TaskState::Begin(std::coroutine_handle<> coroutine, Owner owner) {
    _coroutine = coroutine;
    _owner = std::move(owner);
    coroutines.push_back(this);
}

void TaskState::Resume() {
    if (IsOrphan()) {
        Abandon();
    } else if (_coroutine) {
        _coroutine.resume();
    }
}

void TaskState::Finish() {
    // Freeing the frame may drop the last other reference to this state, which is still needed
    // below.
    const auto self = shared_from_this();
    FreeCoroutine();
    _done = true;
    ResumeAwaiters();
}

// Does nothing once the frame is gone. The entry in the abandoned list keeps the state alive for
// its awaiters, and marking the failure as seen stops the destructor from reporting a mere
// cancellation.
void TaskState::Abandon() {
    if (!_coroutine) {
        return;
    }
    abandoned.push_back(shared_from_this());
    FreeCoroutine();
    _failure = std::make_exception_ptr(Cancelled{});
    _failureSeen = true;
    _done = true;
}

void TaskState::FreeCoroutine() {
    if (_coroutine) {
        std::erase(coroutines, this);
        // The handle is cleared before the frame is destroyed, so that destructors that lead back
        // here find nothing to free twice.
        std::exchange(_coroutine, nullptr).destroy();
    }
}

void TaskState::ResumeAwaiters() {
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        awaiter->Resume();
    }
}

void TaskState::RethrowFailure() {
    if (_failure) {
        _failureSeen = true;
        std::rethrow_exception(_failure);
    }
}

void StepTasks() {
    // Tasks abandoned while these awaiters run go into a fresh list and wait for the next step.
    for (const auto& task : std::exchange(abandoned, {})) {
        task->ResumeAwaiters();
    }
    Wait::Step(Wait::Moment::TaskStep);
}

void StepEndOfFrame() {
    Wait::Step(Wait::Moment::EndOfFrame);
}

void EndOrphanedTasks() {
    AbandonWhere([](const TaskState& task) { return task.IsOrphan(); });
}

void EndAllTasks() {
    // Destructors in the freed frames may start further tasks, so this repeats until none is left.
    while (!coroutines.empty()) {
        AbandonWhere([](const TaskState&) { return true; });
    }
    abandoned.clear();
}

double SecondsUntilDue() {
    if (!abandoned.empty()) {
        return 0;
    }
    const double due = Wait::EarliestDue();
    if (due == std::numeric_limits<double>::infinity()) {
        return due;
    }
    const double scale = Time::Scale();
    // Turns clock time into real time: 2 seconds left at a scale of 0.5 take 4.
    return scale > 0 ? std::max((due - Time::Now()) / scale, 0.0) : std::numeric_limits<double>::infinity();
}

} // namespace detail

Wait::~Wait() {
    // A task is set only while the wait is enlisted, so the search finds its slot.
    if (_task) {
        *std::ranges::find(waits, this) = nullptr;
    }
}

void Wait::Enlist(TaskState& task) {
    _task = &task;
    waits.push_back(this);
}

bool Wait::Test() {
    try {
        if (!_token.IsCancelled()) {
            _outcome = _test();
        }
    } catch (...) {
        // Kept for await_resume, so that it is thrown in the waiting task and not out of the step.
        _failure = std::current_exception();
    }
    return _outcome != Outcome::Pending || _failure || _token.IsCancelled();
}

bool Wait::await_resume() const {
    // Cancellation goes before a failure, and a failure before the outcome; false means timed out.
    _token.ThrowIfCancelled();
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _outcome == Outcome::Met;
}

void Wait::Step(Moment moment) {
    // Waits that begin during this step are first tested in the next.
    for (size_t i = 0, count = waits.size(); i < count; ++i) {
        Wait* wait = waits[i];
        if (wait && wait->_moment == moment && (wait->_task->IsOrphan() || wait->Test())) {
            // The slot and the task pointer are cleared before resuming, since that may destroy
            // the wait; its destructor then has nothing to look up.
            waits[i] = nullptr;
            std::exchange(wait->_task, nullptr)->shared_from_this()->Resume();
        }
    }
    std::erase(waits, nullptr);
}

double Wait::EarliestDue() {
    double earliest = std::numeric_limits<double>::infinity();
    for (const Wait* wait : waits) {
        if (wait) {
            earliest = std::min(earliest, wait->_due);
        }
    }
    return earliest;
}

Wait Delay(double seconds, CancellationToken token) {
    return WaitOnClock(Time::Now, seconds, std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token) {
    // A count of zero or less still waits one frame.
    const int64_t end = Time::FrameCount() + std::max(frames, 1);
    return {[end] { return Time::FrameCount() >= end ? Wait::Outcome::Met : Wait::Outcome::Pending; }, std::move(token),
            Wait::Moment::TaskStep, Wait::EveryFrame};
}

Wait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Wait EndOfFrame(CancellationToken token) {
    return {[] { return Wait::Outcome::Met; }, std::move(token), Wait::Moment::EndOfFrame, Wait::EveryFrame};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::move(condition), std::numeric_limits<double>::infinity(), std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, double timeout, CancellationToken token) {
    return WaitForCondition(std::move(condition), Time::Now, timeout, std::move(token));
}

void InvokeRepeating(const Object& owner, double first, double period, std::function<void()> action,
                     CancellationToken token) {
    Repeat(owner, first, period, std::move(action), std::move(token)).Forget();
}

} // namespace engine
