#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Node.h"

/// What the running game shows, as seen from outside. Points and rectangles are in screen units.
namespace inspect {

/// The class of the scene's current state; empty while there is none.
std::string StateName();
/// The classes of the open dialogs, in the order in which they opened.
std::vector<std::string> DialogNames();

void ForEachActiveNode(const std::function<void(engine::Node&)>& visit);
/// The active nodes with that name, or whose path ends with it.
std::vector<engine::Node*> FindAll(std::string_view nameOrPathEnd);

/// For a piece of interface its rectangle; for something in the world the box around its collider, picture or text.
std::optional<engine::Rect> ScreenRectOf(const engine::Node& node);
/// The text of the label on that very node.
std::optional<std::string> TextOf(const engine::Node& node);
/// Active, and neither faded out nor wholly clipped or off the screen.
bool IsVisible(const engine::Node& node);
/// Whether any of the node's rectangle lies on the screen, seen or not.
bool IsOnScreen(const engine::Node& node);
/// Where a press would reach the node, in the interface or in the world.
std::optional<engine::Vec2> PressPointOf(const engine::Node& node);

} // namespace inspect
