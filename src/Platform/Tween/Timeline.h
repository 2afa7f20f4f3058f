#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Tween/Tween.h"

namespace engine::detail {

/// The playing state behind an `Animation` handle: a delay, then some cycles. Times are the timeline's own, before
/// its time scale. Playing stops at every moment where something starts or ends, so a long frame, a jump and a
/// completion all give what many short frames would.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    Timeline(Owner owner, double delay, int cycles, CycleMode mode);
    virtual ~Timeline() = default;

    /// Hands a new timeline to the main loop, which plays it unless a sequence takes it first.
    static void Launch(std::shared_ptr<Timeline> timeline);
    static std::vector<std::shared_ptr<Timeline>> Playing();

    bool IsAlive() const;
    /// How long, on its own clock, it has been writing a changing value in each frame; nothing while it waits for
    /// its next event instead.
    virtual std::optional<double> MovingFor() const = 0;
    double Length() const;
    /// The length on the parent's clock.
    double Duration() const { return Length() / _timeScale; }
    double Elapsed() const { return _time.value_or(0); }

    void PlayTo(double time);
    void Complete();
    void Stop() { _state = State::Stopped; }
    virtual void StopTweensOf(const Owner& target) = 0;

    void AddCompletion(std::function<void()> callback) { _completions.push_back(std::move(callback)); }
    void SetTimeScale(double scale);
    void UseUnscaledTime() { _unscaledTime = true; }

protected:
    friend class SequenceTimeline;

    struct CyclePoint {
        int64_t cycle;
        /// The end of a cycle belongs to that cycle, not to the next.
        double time;
        bool backwards;
    };

    virtual double CycleLength() const = 0;
    /// Shows that point, or the state before the start when there is none.
    virtual void Show(std::optional<CyclePoint> point) = 0;
    /// The next time in this cycle at which something starts or ends.
    virtual double NextEventInCycle(const CyclePoint& point) const = 0;
    /// Makes endless cycles end with the current one.
    virtual void MakeFinite();
    /// Lets go of children and callbacks, which may hold handles to this timeline.
    virtual void Dispose();
    virtual void OnChildResized() {}

    void Forward(double time);
    /// A negative time is before the start.
    void Backward(double time);
    double NextEvent() const;
    std::optional<CyclePoint> PointAt(double time) const;
    void Resized();
    bool IsPlaying() const { return _state == State::Playing; }
    /// Where it stands now; nothing while it has not begun.
    std::optional<CyclePoint> Now() const { return _time ? PointAt(*_time) : std::nullopt; }
    bool IsReached() const { return !_nested || _time; }

    Owner _owner;

private:
    enum class State { Playing, Finished, Stopped };

    static void StepAll();
    static void Sweep();
    /// Asks the main loop for the frames that the playing timelines need.
    static void RequestFrames();

    double _delay;
    int64_t _cycles;
    CycleMode _mode;
    double _timeScale = 1;
    bool _unscaledTime = false;
    State _state = State::Playing;
    std::optional<double> _time;
    bool _nested = false;
    std::weak_ptr<Timeline> _parent;
    std::vector<std::function<void()>> _completions;
};

/// Moves one value, or only lets time pass.
class TweenTimeline final : public Timeline {
public:
    using Channels = Tween::Channels;

    TweenTimeline(Owner target, const TweenSettings& settings);

    void StopTweensOf(const Owner& target) override;
    std::optional<double> MovingFor() const override;

    std::optional<Channels> from;
    Channels to{0};
    bool isRotation = false;
    std::function<Channels()> read;
    std::function<void(const Channels&)> write;
    std::function<void(float)> onUpdate;

private:
    double CycleLength() const override { return _duration + _endDelay; }
    void Show(std::optional<CyclePoint> point) override;
    double NextEventInCycle(const CyclePoint& point) const override;
    void Dispose() override;
    void Write(double fraction);

    double _duration;
    double _endDelay;
    Easing _ease;
    std::optional<double> _writtenFraction;
};

class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline(Owner owner, int cycles, CycleMode mode) : Timeline(std::move(owner), 0, cycles, mode) {}

    /// A missing or finished child only marks the place.
    void Add(double start, const std::shared_ptr<Timeline>& child);
    double LastStart() const { return _lastStart; }
    double CycleLength() const override { return _length; }
    void StopTweensOf(const Owner& target) override;
    std::optional<double> MovingFor() const override;

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> child;
    };

    void Show(std::optional<CyclePoint> point) override;
    double NextEventInCycle(const CyclePoint& point) const override;
    void MakeFinite() override;
    void Dispose() override;
    void OnChildResized() override;
    void RewindTo(double position);

    std::vector<Entry> _entries;
    double _length = 0;
    double _lastStart = 0;
    int64_t _cycle = 0;
    double _position = 0;
};

} // namespace engine::detail
