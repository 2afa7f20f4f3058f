/*
 * Plays tweens and sequences from a list of roots that the main loop steps. Each step turns the
 * frame's delta into the timeline's own time, and PlayTo walks there from event to event: Forward
 * sets the time, PointAt finds the cycle, and Show writes a value or moves the children. Sequences
 * drive their children through Forward and Backward, so a nested timeline is never stepped as a
 * root. Ended roots are disposed of and dropped after the step.
 */
#include "Platform/Tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"

namespace engine::detail {
namespace {

/// Times this close are the same moment: durations are floats, and their sums round.
constexpr double SameMoment = 1e-6;
// Negative, since rewinding to 0 would leave a child that starts at 0 on its first value and not
// before its start.
constexpr double BeforeStart = -1;
constexpr double Never = std::numeric_limits<double>::infinity();

// Not destroyed at exit, when what the callbacks refer to may be gone already; the shutdown phase
// empties it instead.
[[clang::no_destroy]] std::vector<std::shared_ptr<Timeline>> roots;

/// Also turns NaN into 0.
double NotNegative(double value) {
    return value > 0 ? value : 0;
}

} // namespace

Timeline::Timeline(Owner owner, double delay, int cycles, CycleMode mode)
    : _owner(std::move(owner)),
      _delay(NotNegative(delay)),
      _cycles(cycles < 0 ? Endless : std::max(cycles, 1)),
      _mode(mode) {}

void Timeline::Launch(std::shared_ptr<Timeline> timeline) {
    [[maybe_unused]] static const bool joinedMainLoop = [] {
        MainLoop::On(MainLoop::Phase::Tweens).Add(nullptr, StepAll);
        MainLoop::On(MainLoop::Phase::Shutdown).Add(nullptr, [] {
            Tween::StopAll();
            Sweep();
        });
        return true;
    }();
    roots.push_back(std::move(timeline));
    // Its first step may call back at once, which counts also where nothing can be seen.
    MainLoop::RequestFrameIn(0);
}

// Returns a copy, so the caller may launch or stop timelines while walking it. One that has ended
// stays in it until the next sweep.
std::vector<std::shared_ptr<Timeline>> Timeline::Playing() {
    auto playing = roots;
    std::erase_if(playing, [](const auto& timeline) { return timeline->_nested; });
    return playing;
}

void Timeline::StepAll() {
    // What callbacks start during this step first moves in the next.
    for (size_t i = 0, count = roots.size(); i < count; ++i) {
        // A callback may grow the list and move its pointers, but the timeline itself stays where
        // it is.
        Timeline& timeline = *roots[i];
        if (!timeline._nested) {
            const double delta = timeline._unscaledTime ? Time::UnscaledDelta() : Time::Delta();
            timeline.PlayTo(timeline.Elapsed() + delta * timeline._timeScale);
        }
    }
    Sweep();
    RequestFrames();
}

/// A timeline that only waits, in a delay or between the parts of a sequence, needs no frame until its next event.
/// One that moves asks for frames as motion, which the main loop grants less often while the picture stays the
/// same; its next event, where callbacks fire and the end is written, still comes on time.
void Timeline::RequestFrames() {
    for (const auto& timeline : roots) {
        const double scale = timeline->_unscaledTime ? 1.0 : Time::Scale();
        // With time halted no event comes nearer, and the division below would fail.
        if (timeline->_nested || scale <= 0) {
            continue;
        }
        // Converts own time to real time: at a time scale of 2, an event 3 seconds ahead is due in
        // 1.5 real seconds.
        const double realPerOwn = 1 / timeline->_timeScale / scale;
        if (const auto moving = timeline->MovingFor()) {
            MainLoop::RequestMotion(*moving * realPerOwn);
        }
        MainLoop::RequestFrameIn((timeline->NextEvent() - timeline->Elapsed()) * realPerOwn);
    }
}

// Disposing also stops a finished timeline, so a handle that still holds it cannot rewind it into
// playing. Nested ones only leave the list, as their sequence owns them now.
void Timeline::Sweep() {
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]->_nested && !roots[i]->IsAlive()) {
            roots[i]->Dispose();
        }
    }
    std::erase_if(roots, [](const auto& timeline) { return timeline->_nested || !timeline->IsAlive(); });
}

void Timeline::Dispose() {
    Stop();
    _completions.clear();
}

// A nested timeline also needs each sequence above it to be alive, as nothing else would move it.
bool Timeline::IsAlive() const {
    if (!IsPlaying() || _owner.IsDestroyed()) {
        return false;
    }
    const auto parent = _parent.lock();
    return !_nested || (parent && parent->IsAlive());
}

double Timeline::Length() const {
    const double cycle = CycleLength();
    // Cycles without length end at once, even endless ones, which would otherwise never finish.
    if (cycle <= 0) {
        return _delay;
    }
    return _cycles == Endless ? Never : _delay + cycle * static_cast<double>(_cycles);
}

void Timeline::SetTimeScale(double scale) {
    // Zero, negative and NaN scales all become the smallest one, since other methods divide by the
    // scale.
    _timeScale = std::max(SameMoment, scale);
    Resized();
}

void Timeline::Resized() {
    if (const auto parent = _parent.lock()) {
        parent->OnChildResized();
    }
}

// With a delay of 1 and a duration of 2, a jump to 5 stops at 0, 1 and 3. The loop runs at least
// once, so a timeline that has not begun starts even when asked for time 0.
void Timeline::PlayTo(double time) {
    if (time < Elapsed()) {
        Backward(time);
        return;
    }
    do {
        Forward(std::min(time, NextEvent()));
    } while (IsPlaying() && Elapsed() < time);
}

void Timeline::Complete() {
    if (IsAlive()) {
        // Must come first: an endless timeline has an infinite length, and PlayTo would never get
        // there.
        MakeFinite();
        PlayTo(std::max(Length(), Elapsed()));
    }
}

void Timeline::MakeFinite() {
    if (_cycles == Endless) {
        // Cycles of 1 second stopped at 2.5 are in cycle 2, so the count becomes 3 and the end is
        // at 3.
        const auto point = PointAt(Elapsed());
        _cycles = point ? point->cycle + 1 : 1;
    }
}

std::optional<Timeline::CyclePoint> Timeline::PointAt(double time) const {
    if (time < _delay - SameMoment) {
        return std::nullopt;
    }
    const double length = CycleLength();
    const double played = NotNegative(time - _delay);
    if (length <= 0) {
        // With no length only the final state counts, and an even number of rewinding cycles ends
        // where it began.
        return CyclePoint{0, 0, _mode == CycleMode::Rewind && _cycles % 2 == 0};
    }
    // Rounding up and taking 1 off gives a boundary to the cycle that ends there. With a length of
    // 2, time 4 is the end of cycle 1, and 4.5 is 0.5 into cycle 2.
    auto cycle = static_cast<int64_t>(NotNegative(std::ceil((played - SameMoment) / length) - 1));
    if (_cycles != Endless) {
        cycle = std::min(cycle, _cycles - 1);
    }
    const double inCycle = cycle == 0 ? played : played - static_cast<double>(cycle) * length;
    return CyclePoint{cycle, inCycle >= length - SameMoment ? length : inCycle,
                      _mode == CycleMode::Rewind && cycle % 2 == 1};
}

double Timeline::NextEvent() const {
    if (!_time) {
        return 0;
    }
    const auto point = PointAt(*_time);
    if (!point) {
        return _delay;
    }
    // At the end of a cycle the distance is 0, and PlayTo would stand still. One SameMoment is
    // lost to the tolerance in PointAt, so it takes two to land in the next cycle.
    return *_time + std::max(NextEventInCycle(*point) - point->time, 2 * SameMoment);
}

void Timeline::Forward(double time) {
    if (_owner.IsDestroyed()) {
        Stop();
    }
    if (!IsPlaying() || (_time && time < *_time)) {
        return;
    }
    _time = std::min(time, Length());
    if (const auto point = PointAt(*_time)) {
        Show(point);
    }
    // Tested again because Show may run callbacks that stop or rewind this timeline.
    if (IsPlaying() && Elapsed() >= Length() - SameMoment) {
        // Set before the callbacks, so that they find the timeline ended and a rewind from one of
        // them is not overwritten.
        _state = State::Finished;
        // The callbacks run from a list of their own, as one may add another. Those added meanwhile follow them.
        std::vector<std::function<void()>> running = std::exchange(_completions, {});
        for (const auto& completion : running) {
            MainLoop::Isolate("An animation's callback", completion);
        }
        // A stopped timeline never finishes again, and lets go of its callbacks.
        if (_state != State::Stopped) {
            running.insert(running.end(), std::make_move_iterator(_completions.begin()),
                           std::make_move_iterator(_completions.end()));
            // Kept because Backward can set a finished timeline playing again, and its next end
            // calls them once more.
            _completions = std::move(running);
        }
    }
}

// Goes straight to the time without stopping at events, and runs no completions. A time within the
// delay is kept as such, but shows the state before the start.
void Timeline::Backward(double time) {
    if (_state == State::Stopped || _owner.IsDestroyed() || !_time || time >= *_time - SameMoment) {
        return;
    }
    _state = State::Playing;
    _time = time < -SameMoment ? std::nullopt : std::optional(NotNegative(time));
    Show(PointAt(time));
}

TweenTimeline::TweenTimeline(Owner target, const TweenSettings& settings)
    : Timeline(std::move(target), settings.delay, settings.cycles, settings.mode),
      _duration(NotNegative(settings.duration)),
      _endDelay(NotNegative(settings.endDelay)),
      _ease(settings.ease) {
    if (settings.unscaledTime) {
        UseUnscaledTime();
    }
}

std::optional<double> TweenTimeline::MovingFor() const {
    const auto point = Now();
    // A start value not yet read counts as a change, since it is unknown whether it equals the
    // target.
    const bool changes = onUpdate || (write && !(from && *from == to));
    if (IsPlaying() && changes && point && point->time < _duration - SameMoment) {
        return point->time;
    }
    return std::nullopt;
}

void TweenTimeline::StopTweensOf(const Owner& target) {
    // A tween that its sequence has not reached yet is spared and still plays later.
    if (_owner == target && IsReached()) {
        Stop();
    }
}

void TweenTimeline::Show(std::optional<CyclePoint> point) {
    if (point) {
        // The first case also covers the end delay, and keeps a duration of 0 from dividing by
        // zero.
        const double fraction = point->time >= _duration - SameMoment ? 1 : point->time / _duration;
        Write(point->backwards ? 1 - fraction : fraction);
    } else if (_writtenFraction) {
        Write(0);
        // Forgotten so that the next start writes again, even if it is at fraction 0.
        _writtenFraction.reset();
    }
}

void TweenTimeline::Write(double fraction) {
    if (!write || _writtenFraction == fraction) {
        return;
    }
    _writtenFraction = fraction;
    try {
        // Read at the first write, so a tween starts from the value found after its delay. Later
        // cycles and rewinds reuse it.
        if (!from) {
            from = read();
        }
        const float eased = _ease.Evaluate(static_cast<float>(fraction));
        if (isRotation) {
            // The channels hold a rotation with w first, as the constructor takes it.
            const auto quat = [](const Channels& value) { return glm::dquat(value.x, value.y, value.z, value.w); };
            const glm::dquat turn = glm::normalize(glm::slerp(quat(*from), quat(to), double(eased)));
            write({turn.w, turn.x, turn.y, turn.z});
        } else {
            // The target is written as it is at the end, free of rounding. Otherwise 10 to 20 at
            // 0.25 gives 12.5.
            write(eased == 1 ? to : *from + (to - *from) * double(eased));
        }
        if (onUpdate) {
            onUpdate(eased);
        }
    } catch (...) {
        // A failing tween stops alone; the exception does not reach the timelines stepped after
        // it.
        MainLoop::ReportFailure("A tween");
        Stop();
    }
}

double TweenTimeline::NextEventInCycle(const CyclePoint& point) const {
    // With a duration of 2 and an end delay of 1, the events are at 2, where the motion ends, and
    // at 3.
    return point.time < _duration - SameMoment ? _duration : CycleLength();
}

void TweenTimeline::Dispose() {
    Timeline::Dispose();
    // These functions may hold handles that would keep this timeline alive in a circle.
    write = nullptr;
    onUpdate = nullptr;
}

void SequenceTimeline::Add(double start, const std::shared_ptr<Timeline>& child) {
    // Set before any check, so that a missing child still marks the place for LastStart.
    _lastStart = NotNegative(start);
    if (!child || !child->IsAlive() || !IsAlive()) {
        return;
    }
    if (child->_nested || child.get() == this) {
        Log::Error("An animation can be in one sequence only");
        return;
    }
    child->_nested = true;
    child->_parent = weak_from_this();
    _entries.push_back({_lastStart, child});
    // A child of length 3 at time scale 2 takes 1.5 here; started at 1, it ends at 2.5.
    _length = std::max(_length, _lastStart + child->Duration());
    Resized();
}

void SequenceTimeline::OnChildResized() {
    // Measured anew, as a child may also have become shorter.
    _length = 0;
    for (const auto& [start, child] : _entries) {
        _length = std::max(_length, start + child->Duration());
    }
    Resized();
}

std::optional<double> SequenceTimeline::MovingFor() const {
    std::optional<double> youngest;
    for (size_t i = 0; i < _entries.size() && IsPlaying(); ++i) {
        const Timeline& child = *_entries[i].child;
        if (const auto moving = child.MovingFor()) {
            // The child that began to move last decides, in time converted to this sequence's
            // clock.
            youngest = std::min(youngest.value_or(Never), *moving / child._timeScale);
        }
    }
    return youngest;
}

void SequenceTimeline::StopTweensOf(const Owner& target) {
    for (const Entry& entry : _entries) {
        entry.child->StopTweensOf(target);
    }
}

void SequenceTimeline::Show(std::optional<CyclePoint> point) {
    // A new forward cycle starts with all children reset. A backward one goes on from the end just
    // reached, so they must stay there.
    if (!point || (point->cycle != _cycle && !point->backwards)) {
        RewindTo(BeforeStart);
    }
    _cycle = point ? point->cycle : 0;
    if (!point) {
        return;
    }
    const double position = point->backwards ? _length - point->time : point->time;
    if (position < _position) {
        RewindTo(position);
        return;
    }
    _position = position;
    // Callbacks may add entries or stop this sequence, hence the index.
    for (size_t i = 0; i < _entries.size() && IsPlaying(); ++i) {
        Timeline& child = *_entries[i].child;
        const double sinceStart = position - _entries[i].start;
        if (sinceStart >= -SameMoment) {
            const bool atEnd = sinceStart >= child.Duration() - SameMoment;
            // At the end the exact length is passed, as a converted time might round to just short
            // of it and leave the child unfinished.
            child.Forward(atEnd ? child.Length() : NotNegative(sinceStart) * child._timeScale);
        }
    }
}

void SequenceTimeline::RewindTo(double position) {
    _position = position;
    // Last added first: where several children write the same value, the start value of the
    // earliest must be written last to remain.
    for (size_t i = _entries.size(); i-- > 0;) {
        Timeline& child = *_entries[i].child;
        child.Backward((position - _entries[i].start) * child._timeScale);
    }
}

double SequenceTimeline::NextEventInCycle(const CyclePoint& point) const {
    double next = _length;
    // On the way back no completions are due, so only the end of the cycle counts. A child not yet
    // begun reports 0, which makes its start the event.
    for (size_t i = 0; i < _entries.size() && !point.backwards; ++i) {
        if (const auto& [start, child] = _entries[i]; child->IsPlaying()) {
            next = std::min(next, start + child->NextEvent() / child->_timeScale);
        }
    }
    return next;
}

void SequenceTimeline::MakeFinite() {
    for (auto& [start, child] : _entries) {
        child->MakeFinite();
        // A child that starts at infinity would never be reached, so it is stopped rather than
        // played on completion.
        if (std::isinf(start)) {
            child->Stop();
            start = 0;
        }
    }
    // The new length must be known before the base class works out the current cycle from it.
    OnChildResized();
    Timeline::MakeFinite();
}

void SequenceTimeline::Dispose() {
    Timeline::Dispose();
    // The list is emptied before the children are disposed of, so nothing that runs meanwhile
    // finds them in it.
    for (const Entry& entry : std::exchange(_entries, {})) {
        entry.child->Dispose();
    }
}

} // namespace engine::detail
