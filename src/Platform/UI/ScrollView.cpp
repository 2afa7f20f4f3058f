/*
 * Scrolls by changing the content's anchored position, which drag, wheel, code and the late frame
 * share. OnBeginDrag records where pointer and content start, OnDrag places the content from
 * those, and OnLateFrame measures the velocity meanwhile; once the drag ends, the late frame lets
 * that velocity run on through Coast. Travel gives the range for clamping and normalising. The
 * late frame asks for another only while a drag or a velocity lasts.
 */
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Clip.h"
#include "Platform/UI/LayoutDriver.h"

namespace engine {
namespace {

/// How hard the content follows the pointer once it is past its end.
constexpr float RubberStiffness = 0.55f;
/// Of the critically damped spring that pulls it back, per second.
constexpr float SpringRate = 20;
/// How fast the velocity follows the drag, per second.
constexpr float VelocityTracking = 20;
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.1f;

/// The part of an overshoot that shows: it never reaches the viewport's length.
float Rubber(float overshoot, float viewLength) {
    // With a viewport of 100, an overshoot of 100 pulls 55 and shows as 100 * 55 / 155, about 35.
    // Without a pull the result is 0, which also avoids 0 / 0 in a viewport without length.
    const float pull = std::abs(overshoot) * RubberStiffness;
    return pull > 0 ? std::copysign(viewLength * pull / (viewLength + pull), overshoot) : 0;
}

Vec2 PointIn(const Node& space, Vec2 screenPoint) {
    return Vec2(space.InverseTransformPoint(Vec3(screenPoint, 0)));
}

} // namespace

ScrollView& ScrollView::AddTo(Node& node, Axis axis) {
    auto& view = node.Add<ScrollView>();
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = axis == Axis::Vertical;
    view.viewport = node.AddChild("Viewport").Stretch();
    view.viewport->Add<Clip>();
    view.content = view.viewport->AddChild("Content");
    if (view.vertical) {
        view.content->SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    } else {
        view.content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left);
    }
    return view;
}

Rect ScrollView::Travel() const {
    const Rect view = viewport->LocalRect();
    // Content that is smaller than the view counts as just as large, grown around its pivot.
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
    // Local minus anchored position is where the anchor lies, whatever the content's present
    // offset. For a view from -50 to 50 and content 300 high, hung from its top, the anchor is at
    // 50 and this is 50 - 300 = -250; the furthest position is then -50 + 250 = 200, and the
    // travel runs from 0 to 200.
    const Vec2 anchorToMin = Vec2(content->LocalPosition()) - content->AnchoredPosition() - size * content->Pivot();
    const Vec2 furthest = view.min - anchorToMin;
    return {furthest - (size - view.Size()), furthest};
}

float ScrollView::NormalizedPosition(int axis) const {
    const Rect travel = Travel();
    const float moved = travel.max[axis] - content->AnchoredPosition()[axis];
    const float length = travel.Size()[axis];
    // Content that fits has no length to divide by, so the answer is one end or the other.
    if (length < RestingDistance) {
        return moved > RestingDistance ? 1 : 0;
    }
    return moved / length;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Travel depends on the content's size, so a pending layout has to be applied before it is
    // read.
    LayoutDriver::RebuildNow(GetNode());
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // From where the pointer was a frame ago, so that a drag that arrives as one long move is not lost.
    _dragPointerStart = PointIn(*viewport, event.position - event.delta);
    _dragContentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) {
        return;
    }
    const Rect travel = Travel();
    // Measured from the start of the drag, not from the last event, so the rubber's give does not
    // add up. At a travel end of 200 in a view of 100, a wanted 240 lands at about 218.
    const Vec2 wanted = _dragContentStart + PointIn(*viewport, event.position) - _dragPointerStart;
    const Vec2 allowed = movement == Movement::Unrestricted ? wanted : glm::clamp(wanted, travel.min, travel.max);
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Moves(axis)) {
            const float give = Rubber(wanted[axis] - allowed[axis], viewport->Size()[axis]);
            position[axis] = allowed[axis] + (movement == Movement::Elastic ? give : 0);
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (wheelStep == 0 || _dragging) {
        return;
    }
    // A plain wheel also drives a view that only moves sideways.
    const Vec2 notches(vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y);
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition() + notches * Vec2(horizontal, vertical) * wheelStep;
    if (movement != Movement::Unrestricted) {
        const Vec2 allowed = glm::clamp(position, travel.min, travel.max);
        // Only a moving axis is clamped; the other keeps its position even if that lies outside
        // the travel.
        position = {horizontal ? allowed.x : position.x, vertical ? allowed.y : position.y};
    }
    content->SetAnchoredPosition(position);
    StopMovement();
}

float ScrollView::Coast(int axis, float position, float nearestAllowed, float seconds) {
    float& speed = velocity[axis];
    const float overshoot = position - nearestAllowed;
    if (overshoot != 0) {
        const bool atRest = std::abs(overshoot) < RestingDistance && std::abs(speed) < RestingSpeed * SpringRate;
        if (movement == Movement::Clamped || atRest) {
            speed = 0;
            return nearestAllowed;
        }
        const float decay = std::exp(-SpringRate * seconds);
        // The exact solution of the spring over the frame, so its course does not depend on the
        // frame rate. From rest at 10 units out, 0.05 s gives a push of 10, a decay of 0.37 and
        // about 7.4 units left.
        const float push = (speed + SpringRate * overshoot) * seconds;
        speed = (speed - SpringRate * push) * decay;
        return nearestAllowed + (overshoot + push) * decay;
    }
    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(speed) < RestingSpeed) {
        speed = 0;
    }
    return position + speed * seconds;
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || !viewport || seconds <= 0) {
        return;
    }
    Vec2 position = content->AnchoredPosition();
    if (_dragging) {
        // A pointer held still measures as 0, so waiting before the release lets the velocity fade
        // and the content does not fly off.
        const Vec2 measured = inertia ? (position - _lastPosition) / seconds : Vec2(0);
        velocity = Lerp(velocity, measured, Clamp01(VelocityTracking * seconds));
    } else {
        const Rect travel = Travel();
        const auto allowed = [&](int axis, float at) {
            return movement == Movement::Unrestricted ? at : std::clamp(at, travel.min[axis], travel.max[axis]);
        };
        for (const int axis : {0, 1}) {
            if (!Moves(axis)) {
                velocity[axis] = 0;
                continue;
            }
            const float next = Coast(axis, position[axis], allowed(axis, position[axis]), seconds);
            position[axis] = movement == Movement::Clamped ? allowed(axis, next) : next;
        }
        content->SetAnchoredPosition(position);
    }
    // Compares with the last frame's position, so a move by wheel or by code is reported here too.
    if (std::exchange(_lastPosition, position) != position) {
        onValueChanged({NormalizedPosition(0), NormalizedPosition(1)});
    }
    if (_dragging || velocity != Vec2(0)) {
        MainLoop::RequestFrame();
    }
}

} // namespace engine
