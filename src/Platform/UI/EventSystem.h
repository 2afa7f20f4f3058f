#pragma once

#include <optional>

#include "Platform/Core/Event.h"
#include "Platform/UI/PointerEvents.h"

namespace engine {
struct KeyStroke;
}

/// Turns the pointer into events for the interface, in the frame's input phase.
namespace engine::EventSystem {

/// How far the held pointer moves before it drags.
inline constexpr float DragThreshold = 10;

/// As it was when this frame's events were sent: a click that closed a dialog does not fall through to the world.
bool IsPointerOverInterface();

/// The topmost node that catches the pointer at a screen point, or null.
Node* HitTest(Vec2 point);
/// A press at the point lands on the node or below it, or on the control that the node is a part of.
bool Reaches(Vec2 point, const Node& node);
/// A point of the node, on the screen, at which a press reaches it; its centre if that will do.
std::optional<Vec2> FindPressPoint(const Node& node);

/// Each key that no text input has taken, in the frame's input phase after the pointer's events.
Event<const KeyStroke&>& OnKey();

/// Sends a click to the control at this node, as a press and release at `point` would.
void Click(Node& node, Vec2 point);

/// Joins the main loop. Canvases call this.
void Start();

} // namespace engine::EventSystem
