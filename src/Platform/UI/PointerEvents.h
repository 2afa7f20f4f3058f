#pragma once

#include "Platform/Core/Node.h"

// A component hears the pointer by implementing these. An event starts at the node that was hit and rises to the
// nearest node with a running handler of its kind; every such handler on that node gets it.
namespace engine {

/// Positions are screen points.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    /// What is under the pointer now, if anything.
    Ref<Node> hit;
};

/// Whoever gets the down gets the up, wherever the pointer is by then; early, if another node starts a drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same handler with no drag between them.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once the held pointer has moved a little, and stays with its handler until the release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    /// The press from which a drag may grow, even if a button inside took the down.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace engine
