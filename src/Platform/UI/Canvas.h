#pragma once

#include <string>

#include "Platform/UI/CanvasElement.h"

namespace engine {

/// The root of a piece of interface: as large as the screen, with its origin at the centre.
/// A canvas inside another keeps its own rectangle and the groups above it, and only takes its own place in the order.
class Canvas final : public CanvasElement {
public:
    /// A new child with a canvas, which has its size at once.
    static Canvas& Create(Node& parent, std::string name, int order = 0);

    /// Paints every running canvas, the lowest order first.
    static void PaintAll(Painter& painter);
    /// The topmost node that catches the pointer at a screen point, or null.
    static Node* HitTestAll(Vec2 point);
    /// What the groups and clips at and above a node make of it.
    static CanvasState StateOf(const Node& node);

    explicit Canvas(int sortingOrder = 0) : order(sortingOrder) {}

    /// Higher covers lower; among equals, the one enabled later is on top.
    int order;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
