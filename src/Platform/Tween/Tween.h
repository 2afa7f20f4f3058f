#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Core/Math.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Task.h"
#include "Platform/Tween/Easing.h"

namespace engine {

namespace detail {
class Timeline;
}

enum class CycleMode {
    Restart,
    /// Every second cycle plays backwards.
    Rewind,
};
inline constexpr int Endless = -1;

/// Written in place: `{0.3f, Ease::OutBack}` or `{.duration = 1, .delay = 0.5f}`.
struct TweenSettings {
    float duration = 0;
    Easing ease;
    /// Once, before the first cycle. Nothing is read or written until it ends.
    float delay = 0;
    /// After every cycle.
    float endDelay = 0;
    int cycles = 1;
    CycleMode mode = CycleMode::Restart;
    /// Runs on real time. Inside a sequence, the sequence's clock counts.
    bool unscaledTime = false;
};

/// Tuning that names the two ends as well.
template <class T>
struct TweenRange {
    T from{};
    T to{};
    TweenSettings settings;
};

struct ShakeSettings {
    Vec3 strength{0};
    float duration = 0.5f;
    /// Swings a second.
    float frequency = 10;
    /// Fades out over the duration: linearly, or along `strengthCurve`.
    bool falloff = true;
    std::optional<Curve> strengthCurve;
    /// 0 swings equally both ways, 1 only in the direction of `strength`.
    float asymmetry = 0;
    Ease easeBetweenShakes = Ease::OutQuad;
    int cycles = 1;
    float delay = 0;
    float endDelay = 0;
};

/// A handle to a tween or a sequence. Every operation is safe when it is unset or finished.
/// An animation plays from the next tween step unless it has been put into a sequence, and dies with its owner.
class Animation {
public:
    Animation() = default;

    bool IsAlive() const;
    /// Ends it where it is. No callback fires.
    void Stop() const;
    /// Jumps to its end and fires the remaining callbacks in order. An endless one ends with its current cycle.
    void Complete() const;

    /// Seconds from start to end with delays, cycles and time scale; still readable when finished.
    float Duration() const;
    /// From 0 to 1 over `Duration`.
    float Progress() const;
    /// Skipped callbacks fire; 1 or more completes it.
    void SetProgress(float progress) const;

    /// Resumes at the task step after the animation has ended, however it did. A cancellation by then wins.
    Wait Until(CancellationToken token) const;
    Wait operator co_await() const { return Until({}); }

    bool operator==(const Animation&) const = default;

protected:
    friend class Sequence;

    explicit Animation(std::shared_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}
    void AddCompletion(std::function<void()> callback) const;
    void ChangeTimeScale(float scale) const;

    std::shared_ptr<detail::Timeline> _timeline;
};

/// One value moving to a target. Without `From` it starts at the value it finds when its delay ends.
/// A missing target gives an unset tween.
class Tween : public Animation {
public:
    /// Every kind of value is tweened as up to four doubles.
    using Channels = glm::dvec4;

    Tween() = default;

    template <class T>
    Tween From(const T& value) const {
        SetStart(Pack(value));
        return *this;
    }
    /// Several may be attached. The tween is no longer alive inside them.
    Tween OnComplete(std::function<void()> callback) const;
    /// Called after every write, with the eased fraction of the way.
    Tween OnUpdate(std::function<void(float)> callback) const;

    static Tween Value(Owner owner, double from, double to, const TweenSettings& settings,
                       std::function<void(double)> write);
    static Tween Delay(Owner owner, float seconds, std::function<void()> then = {});

    static Tween Position(Ref<Node> node, Vec3 to, const TweenSettings& settings);
    static Tween LocalPosition(Ref<Node> node, Vec3 to, const TweenSettings& settings);
    static Tween LocalPositionX(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween LocalPositionY(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween LocalPositionZ(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween AnchoredPosition(Ref<Node> node, Vec2 to, const TweenSettings& settings);
    static Tween AnchoredPositionX(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween AnchoredPositionY(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween SizeDelta(Ref<Node> node, Vec2 to, const TweenSettings& settings);
    static Tween Scale(Ref<Node> node, Vec3 to, const TweenSettings& settings);
    static Tween Scale(Ref<Node> node, float to, const TweenSettings& settings);
    static Tween Rotation(Ref<Node> node, Quat to, const TweenSettings& settings);
    static Tween LocalRotation(Ref<Node> node, Quat to, const TweenSettings& settings);
    /// Angle by angle, so it can make whole turns.
    static Tween LocalEuler(Ref<Node> node, Vec3 to, const TweenSettings& settings);

    // A shake swings in random directions, a punch along `strength`. Both end where they began.
    static Tween ShakeLocalPosition(Ref<Node> node, const ShakeSettings& settings);
    static Tween ShakeLocalRotation(Ref<Node> node, const ShakeSettings& settings);
    static Tween PunchLocalRotation(Ref<Node> node, const ShakeSettings& settings);
    static Tween PunchScale(Ref<Node> node, const ShakeSettings& settings);

    /// Any getter and setter: `Tween::Property(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 60.f, {1})`.
    template <class Target, class Getter, class Setter, class T>
    static Tween Property(Target&& target, Getter get, Setter set, const T& to, const TweenSettings& settings) {
        auto* object = Ref(target).Get();
        if (!object) {
            return {};
        }
        return Start(
            object, Pack(to), settings, [=] { return Pack(std::invoke(get, object)); },
            [=](const Channels& value) { std::invoke(set, object, Unpack<T>(value)); }, std::is_same_v<T, Quat>);
    }
    /// For anything with `Alpha` and `SetAlpha`: groups, images, labels, sprite renderers.
    template <class Target>
    static Tween Alpha(Target&& target, float to, const TweenSettings& settings) {
        using T = std::remove_pointer_t<decltype(Ref(target).Get())>;
        return Property(target, &T::Alpha, &T::SetAlpha, to, settings);
    }
    /// For anything with `Tint` and `SetTint`.
    template <class Target>
    static Tween Tint(Target&& target, Color to, const TweenSettings& settings) {
        using T = std::remove_pointer_t<decltype(Ref(target).Get())>;
        return Property(target, &T::Tint, &T::SetTint, to, settings);
    }

    /// Stops every tween and sequence.
    static void StopAll();
    /// Stops the tweens of that very node or component, but not those that a sequence has yet to reach.
    static void StopAll(const Owner& target);
    /// Completes every tween and sequence that exists now; those that callbacks start meanwhile play on.
    static void CompleteAll();

private:
    using Animation::Animation;

    static Tween Start(Owner target, const Channels& to, const TweenSettings& settings, std::function<Channels()> read,
                       std::function<void(const Channels&)> write, bool isRotation = false);
    void SetStart(const Channels& value) const;

    /// A number fills every channel, so that `From(0)` suits a scale too.
    static Channels Pack(double value) { return Channels(value); }
    static Channels Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
    static Channels Pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
    static Channels Pack(Quat value) { return {value.w, value.x, value.y, value.z}; }
    static Channels Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

    template <class T>
    static T Unpack(const Channels& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(value.x);
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            return T(value);
        } else {
            return T{float(value.x), float(value.y), float(value.z), float(value.w)};
        }
    }
};

/// Animations and callbacks on one timeline. Whatever the frame rate, they happen in the order of their times, and
/// those at one time in the order in which they were added.
class Sequence : public Animation {
public:
    Sequence() = default;

    /// The sequence and its callbacks die with `owner`, so they may capture it freely.
    /// A rewind mirrors the whole timeline; callbacks fire only on the way forward.
    static Sequence Create(Owner owner, int cycles = 1, CycleMode mode = CycleMode::Restart);

    /// Starts after everything added so far.
    Sequence Chain(const Animation& animation) const;
    /// Starts together with the element added last.
    Sequence Group(const Animation& animation) const;
    Sequence Insert(float at, const Animation& animation) const;
    Sequence ChainDelay(float seconds) const;
    Sequence ChainCallback(std::function<void()> callback) const;
    Sequence GroupCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

    /// Several may be attached. The sequence is no longer alive inside them.
    Sequence OnComplete(std::function<void()> callback) const;
    /// 2 plays twice as fast, and takes half as long in a parent sequence.
    Sequence SetTimeScale(float scale) const;

private:
    using Animation::Animation;
};

} // namespace engine
