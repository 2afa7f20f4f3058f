/*
 * Builds tweens and sequences and drives them through light handles that share one timeline
 * object. The node methods go through `Property` or `AlongAxis` into `Start`, which fills a
 * `TweenTimeline` and launches it. A `Sequence` launches an empty timeline, then places the
 * timelines of other handles on it by start time. Chainable methods return a copy of the handle,
 * so a start value or callback is attached after launch, before the first step plays.
 */
#include "Platform/Tween/Tween.h"

#include <cmath>

#include "Platform/Tween/Timeline.h"

namespace engine {
namespace {

using detail::SequenceTimeline;
using detail::Timeline;
using detail::TweenTimeline;

// The cast is unchecked: a `Tween` must hold a `TweenTimeline` and a `Sequence` a
// `SequenceTimeline`, as `Start` and `Create` see to, and the pointer must not be null.
template <class T>
T& As(const std::shared_ptr<Timeline>& timeline) {
    return static_cast<T&>(*timeline);
}

/// Changes one axis and leaves the others to whoever moves them.
template <class Vector>
Tween AlongAxis(const Ref<Node>& node, Vector (Node::*get)() const, Node& (Node::*set)(Vector), int axis, float to,
                const TweenSettings& settings) {
    const auto read = [=](const Node* target) { return (target->*get)()[axis]; };
    const auto write = [=](Node* target, float value) {
        // Reads the vector anew at every write, so tweens of x and y on one node can run together
        // without undoing each other.
        Vector whole = (target->*get)();
        whole[axis] = value;
        (target->*set)(whole);
    };
    return Tween::Property(node, read, write, to, settings);
}

constexpr Node& (Node::*SetScale)(Vec3) = &Node::SetLocalScale;

} // namespace

bool Animation::IsAlive() const {
    return _timeline && _timeline->IsAlive();
}

void Animation::Stop() const {
    if (IsAlive()) {
        _timeline->Stop();
    }
}

void Animation::Complete() const {
    // A callback may reassign this very handle.
    if (const auto timeline = _timeline) {
        timeline->Complete();
    }
}

float Animation::Duration() const {
    return _timeline ? static_cast<float>(_timeline->Duration()) : 0;
}

float Animation::Progress() const {
    // An elapsed time of 1 in a length of 4 gives 0.25; a zero length gives 0 instead of a
    // division by zero.
    return _timeline && _timeline->Length() > 0 ? static_cast<float>(_timeline->Elapsed() / _timeline->Length()) : 0;
}

void Animation::SetProgress(float progress) const {
    // Held for the whole call, since callbacks fired by `PlayTo` may reassign the handle.
    const auto timeline = _timeline;
    if (progress >= 1) {
        Complete();
    } else if (IsAlive() && std::isfinite(timeline->Length())) {
        // Progress 0.25 of a length of 8 plays to 2; negative progress goes to 0.
        timeline->PlayTo(Clamp01(progress) * timeline->Length());
    }
}

Wait Animation::Until(CancellationToken token) const {
    // The condition owns a copy of the handle, so reassigning the original doesn't change what is
    // awaited. An unset handle meets it from the start.
    return WaitUntil([animation = *this] { return !animation.IsAlive(); }, std::move(token));
}

// Attaching to an unset or finished animation drops the callback; it isn't called late. An empty
// callback is dropped too, which lets `Delay` pass on its default `then`.
void Animation::AddCompletion(std::function<void()> callback) const {
    if (IsAlive() && callback) {
        _timeline->AddCompletion(std::move(callback));
    }
}

void Animation::ChangeTimeScale(float scale) const {
    if (IsAlive()) {
        _timeline->SetTimeScale(scale);
    }
}

// `read` and `write` may be empty: `Value` has no reader and so must name its start, and `Delay`
// has neither.
Tween Tween::Start(Owner target, const Channels& to, const TweenSettings& settings, std::function<Channels()> read,
                   std::function<void(const Channels&)> write, bool isRotation) {
    auto timeline = std::make_shared<TweenTimeline>(std::move(target), settings);
    timeline->to = to;
    timeline->isRotation = isRotation;
    timeline->read = std::move(read);
    timeline->write = std::move(write);
    Timeline::Launch(timeline);
    return Tween(std::move(timeline));
}

void Tween::SetStart(const Channels& value) const {
    if (_timeline) {
        As<TweenTimeline>(_timeline).from = value;
    }
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    AddCompletion(std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const {
    if (IsAlive()) {
        // There is one slot, so a second call replaces the first callback, whereas completions add
        // up.
        As<TweenTimeline>(_timeline).onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::Value(Owner owner, double from, double to, const TweenSettings& settings,
                   std::function<void(double)> write) {
    const auto writeFirstChannel = [write = std::move(write)](const Channels& value) { write(value.x); };
    return Start(std::move(owner), Pack(to), settings, {}, writeFirstChannel).From(from);
}

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> then) {
    // The wait is the tween's duration, not its `delay` setting, and the callback is its
    // completion.
    return Start(std::move(owner), {}, {seconds}, {}, {}).OnComplete(std::move(then));
}

Tween Tween::Position(Ref<Node> node, Vec3 to, const TweenSettings& settings) {
    return Property(node, &Node::Position, &Node::SetPosition, to, settings);
}

Tween Tween::LocalPosition(Ref<Node> node, Vec3 to, const TweenSettings& settings) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, settings);
}

Tween Tween::LocalPositionX(Ref<Node> node, float to, const TweenSettings& settings) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, settings);
}

Tween Tween::LocalPositionY(Ref<Node> node, float to, const TweenSettings& settings) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, settings);
}

Tween Tween::LocalPositionZ(Ref<Node> node, float to, const TweenSettings& settings) {
    return AlongAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 2, to, settings);
}

Tween Tween::AnchoredPosition(Ref<Node> node, Vec2 to, const TweenSettings& settings) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, settings);
}

Tween Tween::AnchoredPositionX(Ref<Node> node, float to, const TweenSettings& settings) {
    return AlongAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, to, settings);
}

Tween Tween::AnchoredPositionY(Ref<Node> node, float to, const TweenSettings& settings) {
    return AlongAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, to, settings);
}

Tween Tween::SizeDelta(Ref<Node> node, Vec2 to, const TweenSettings& settings) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, settings);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, const TweenSettings& settings) {
    return Property(node, &Node::LocalScale, SetScale, to, settings);
}

Tween Tween::Scale(Ref<Node> node, float to, const TweenSettings& settings) {
    return Scale(std::move(node), Vec3(to), settings);
}

Tween Tween::Rotation(Ref<Node> node, Quat to, const TweenSettings& settings) {
    return Property(node, &Node::Rotation, &Node::SetRotation, to, settings);
}

Tween Tween::LocalRotation(Ref<Node> node, Quat to, const TweenSettings& settings) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, to, settings);
}

Tween Tween::LocalEuler(Ref<Node> node, Vec3 to, const TweenSettings& settings) {
    // The angles travel as a plain `Vec3` without the rotation mark, so 0 to 720 stays two turns.
    return Property(node, &Node::LocalEuler, &Node::SetLocalEuler, to, settings);
}

void Tween::StopAll() {
    for (const auto& timeline : Timeline::Playing()) {
        timeline->Stop();
    }
}

void Tween::StopAll(const Owner& target) {
    // An empty target stops nothing. Sequence delays and callbacks are tweens with a null owner,
    // and must not be matched by it.
    if (target) {
        for (const auto& timeline : Timeline::Playing()) {
            timeline->StopTweensOf(target);
        }
    }
}

void Tween::CompleteAll() {
    for (const auto& timeline : Timeline::Playing()) {
        timeline->Complete();
    }
}

Sequence Sequence::Create(Owner owner, int cycles, CycleMode mode) {
    auto timeline = std::make_shared<SequenceTimeline>(std::move(owner), cycles, mode);
    Timeline::Launch(timeline);
    return Sequence(std::move(timeline));
}

Sequence Sequence::Chain(const Animation& animation) const {
    if (_timeline) {
        auto& timeline = As<SequenceTimeline>(_timeline);
        // The cycle length is where everything added so far ends: after links of 2 and 1 seconds,
        // the next starts at 3.
        timeline.Add(timeline.CycleLength(), animation._timeline);
    }
    return *this;
}

Sequence Sequence::Group(const Animation& animation) const {
    if (_timeline) {
        auto& timeline = As<SequenceTimeline>(_timeline);
        // After links of 2 and 1 seconds the last start is 2, so this one runs beside the second
        // link.
        timeline.Add(timeline.LastStart(), animation._timeline);
    }
    return *this;
}

Sequence Sequence::Insert(float at, const Animation& animation) const {
    if (_timeline) {
        As<SequenceTimeline>(_timeline).Add(at, animation._timeline);
    }
    return *this;
}

Sequence Sequence::ChainDelay(float seconds) const {
    return Chain(Tween::Delay(nullptr, seconds));
}

Sequence Sequence::ChainCallback(std::function<void()> callback) const {
    // A delay launches itself when created, so without the check a finished sequence would leave
    // the callback to fire alone. Having no length, it doesn't push back the next link.
    return IsAlive() ? Chain(Tween::Delay(nullptr, 0, std::move(callback))) : *this;
}

Sequence Sequence::GroupCallback(std::function<void()> callback) const {
    return IsAlive() ? Group(Tween::Delay(nullptr, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    return IsAlive() ? Insert(at, Tween::Delay(nullptr, 0, std::move(callback))) : *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const {
    AddCompletion(std::move(callback));
    return *this;
}

Sequence Sequence::SetTimeScale(float scale) const {
    ChangeTimeScale(scale);
    return *this;
}

} // namespace engine
