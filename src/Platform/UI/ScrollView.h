#pragma once

#include "Platform/Core/Event.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/PointerTarget.h"

namespace engine {

/// Moves its content behind a viewport, by drag, inertia and wheel.
class ScrollView final : public PointerTarget, public DragHandler, public ScrollHandler {
public:
    enum class Axis { Horizontal, Vertical };
    /// What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// Makes the node a scroll view, with a clipped "Viewport" that fills it and an empty "Content" in that. The
    /// content starts at the top (or left) edge and spans the other axis; give it a layout that fits its length.
    static ScrollView& AddTo(Node& node, Axis axis);

    /// 0 with the content's left (bottom) edge at the viewport's, 1 with its right (top) edge there, and beyond when
    /// it is pulled further. Setting it lays the content out first, and stops it along that axis.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// May be called early: the rest of the drag is then ignored.
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;

    Ref<Node> viewport;
    /// A child of the viewport.
    Ref<Node> content;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The part of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units a notch; 0 ignores the wheel.
    float wheelStep = 90;
    /// Of the content, in units a second.
    Vec2 velocity{0};

    /// The normalised position, whenever the content has moved.
    Event<Vec2> onValueChanged;

private:
    /// The content's anchored positions at which its far and near edges meet the viewport's.
    Rect Travel() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    float Coast(int axis, float position, float nearestAllowed, float seconds);

    void OnDisable() override;
    void OnLateFrame() override;

    bool _dragging = false;
    Vec2 _dragPointerStart{0};
    Vec2 _dragContentStart{0};
    Vec2 _lastPosition{0};
};

} // namespace engine
