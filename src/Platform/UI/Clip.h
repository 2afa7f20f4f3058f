#pragma once

#include "Platform/UI/CanvasElement.h"

namespace engine {

/// Nothing at or below this node is painted or hit outside the upright box around its rectangle.
class Clip final : public CanvasElement {
public:
    void Modify(CanvasState& state) const override {
        const Rect box = GetNode().WorldRect();
        state.clip = state.clip ? state.clip->Intersection(box) : box;
    }
};

} // namespace engine
