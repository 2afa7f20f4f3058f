#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Platform/Core/Cancellation.h"
#include "Platform/Core/Ref.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// What a task's handles, its coroutine and its awaiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState();

    void Begin(std::coroutine_handle<> coroutine, Owner owner);
    void Resume();
    /// Frees the coroutine, if there is one, and resumes the awaiters.
    void Finish();
    /// Frees the suspended coroutine; its awaiters are cancelled at the next task step.
    void Abandon();

    bool IsDone() const { return _done; }
    bool IsOrphan() const { return _owner.IsDestroyed(); }
    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }
    void RethrowFailure();
    void AddAwaiter(std::shared_ptr<TaskState> awaiter) { _awaiters.push_back(std::move(awaiter)); }
    void ResumeAwaiters();

private:
    void FreeCoroutine();

    std::coroutine_handle<> _coroutine;
    Owner _owner;
    std::vector<std::shared_ptr<TaskState>> _awaiters;
    std::exception_ptr _failure;
    bool _done = false;
    bool _failureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { state->Finish(); }
        void await_resume() const noexcept {}
        TaskState* state;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {state.get()}; }
    void unhandled_exception() const { state->Fail(std::current_exception()); }

    std::shared_ptr<TaskState> state;
    Owner owner;
};

template <class T>
struct ReturningPromise : PromiseBase {
    void return_value(T value) const { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }
};
template <>
struct ReturningPromise<void> : PromiseBase {
    void return_void() const {}
};

/// For the main loop.
void StepTasks();
void StepEndOfFrame();
void EndOrphanedTasks();
void EndAllTasks();
/// Seconds of real time until the earliest wait in game time ends: 0 when a wait counts frames, infinity when no
/// wait has a time of its own (a condition is tested with whatever frame comes).
double SecondsUntilDue();

} // namespace detail

/// A condition that a task awaits; the main loop tests it once a frame. It lives in the awaiting task and ends
/// with it. `co_await` gives false when the wait timed out, and throws `Cancelled` when its token was cancelled.
class [[nodiscard]] Wait {
public:
    enum class Outcome { Pending, Met, TimedOut };
    enum class Moment { TaskStep, EndOfFrame };

    /// The game time at which a test may change its answer by itself, where it depends on nothing else.
    static constexpr double Untimed = std::numeric_limits<double>::infinity();
    static constexpr double EveryFrame = -std::numeric_limits<double>::infinity();

    Wait(std::function<Outcome()> test, CancellationToken token, Moment moment = Moment::TaskStep, double due = Untimed)
        : _test(std::move(test)), _token(std::move(token)), _moment(moment), _due(due) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() { return _moment == Moment::TaskStep && Test(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Enlist(*task.promise().state);
    }
    bool await_resume() const;

    /// For the main loop: resumes the tasks whose waits at that moment are over.
    static void Step(Moment moment);
    /// For the main loop: the earliest due time of the waits.
    static double EarliestDue();

private:
    bool Test();
    void Enlist(detail::TaskState& task);

    std::function<Outcome()> _test;
    CancellationToken _token;
    Moment _moment;
    double _due;
    Outcome _outcome = Outcome::Pending;
    std::exception_ptr _failure;
    detail::TaskState* _task = nullptr;
};

/// Scaled game time. Like every wait in time or frames, it ends in a later frame, never in this one.
Wait Delay(double seconds, CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
/// After this frame's late updates, before destruction and layout.
Wait EndOfFrame(CancellationToken token = {});
/// Does not yield when the condition holds already.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// The same, giving false after `timeout` seconds of game time.
Wait WaitUntil(std::function<bool()> condition, double timeout, CancellationToken token = {});

/// A coroutine on the main loop. It starts at once and runs to its first real wait; any number of tasks may await it.
///
/// A task that is a member function of an `Object` (or whose first parameter is a reference to one) ends silently
/// when that object is destroyed, and whoever awaits it is cancelled. A failure that nobody awaits is logged.
/// Take parameters by value: references dangle after the first wait, and so do a lambda's captures.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) {
                this->owner = static_cast<const Object&>(first);
            }
        }

        Task get_return_object() {
            auto result = std::make_shared<detail::TaskResult<T>>();
            this->state = result;
            result->Begin(std::coroutine_handle<promise_type>::from_promise(*this), std::move(this->owner));
            return Task(std::move(result));
        }
    };

    /// A task that has finished, with a default result.
    Task() = default;

    bool IsDone() const { return !_state || _state->IsDone(); }

    /// The result of a finished task; rethrows its failure.
    T Result() const {
        if (_state) {
            _state->RethrowFailure();
        }
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!_state) {
                    return T{};
                }
            }
            return _state->value.value();
        }
    }

    /// Says that nobody will await this task. It runs on regardless.
    void Forget() const {}

    /// This task's result, unless `token` is cancelled by the time it comes. The task itself is not stopped.
    Task Until(CancellationToken token) const { return Guard(*this, std::move(token)); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        _state->AddAwaiter(awaiter.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    template <class U>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    static Task Guard(Task task, CancellationToken token) {
        co_await WaitUntil([&task] { return task.IsDone(); }, token);
        co_return task.Result();
    }

    std::shared_ptr<detail::TaskResult<T>> _state;
};

/// A task that is finished from outside, for example by a callback. The first result counts, and resumes the
/// awaiters at once. Copies share the task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    /// False when there was a result already.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (IsDone()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            _state->value.emplace(std::forward<Value>(value)...);
        }
        _state->Finish();
        return true;
    }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

/// Calls `action` after `first` seconds of game time and then every `period`, until `token` is cancelled or `owner`
/// is destroyed.
void InvokeRepeating(const Object& owner, double first, double period, std::function<void()> action,
                     CancellationToken token = {});

} // namespace engine
