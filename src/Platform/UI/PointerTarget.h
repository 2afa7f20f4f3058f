#pragma once

#include "Platform/UI/CanvasElement.h"

namespace engine {

/// An invisible rectangle that stops the pointer.
class PointerTarget : public CanvasElement {
public:
    bool Catches(Vec2 point) const override { return Covers(point, reach); }

    /// How far beyond its rectangle it is still hit: for small targets.
    float reach = 0;
};

} // namespace engine
