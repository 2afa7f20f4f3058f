#pragma once

#include <optional>

#include "Platform/Core/Node.h"

namespace engine {

class Painter;

/// What a node of the interface inherits from the groups and clips at and above it.
struct CanvasState {
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;
    /// In screen points.
    std::optional<Rect> clip;
};

/// A component that takes part in painting or hit testing under a canvas. Parents are painted before their children.
class CanvasElement : public Component {
public:
    /// Changes what this node and all below it inherit.
    virtual void Modify(CanvasState& /*state*/) const {}

    /// Draws in the node's own space, which is the painter's transform on entry. It must not change the tree.
    virtual void Paint(Painter& /*painter*/, const CanvasState& /*state*/) {}

    /// Whether the pointer stops here at this screen point.
    virtual bool Catches(Vec2 /*point*/) const { return false; }

protected:
    /// The node's rectangle, grown by `reach` on every side, holds the screen point.
    bool Covers(Vec2 point, float reach = 0) const;
};

} // namespace engine
