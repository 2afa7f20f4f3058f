#include "Platform/UI/Graphic.h"

namespace engine {

void Graphic::Paint(Painter& painter, const CanvasState& state) {
    const float alpha = _tint.a * state.opacity;
    if (alpha <= 0) {
        return;
    }
    if (state.clip) {
        // An empty rectangle is not culled for being empty: text may spill out of one.
        const Vec2 overlap = state.clip->Intersection(GetNode().WorldRect()).Size();
        if (overlap.x < 0 || overlap.y < 0) {
            return;
        }
    }
    Draw(painter, _tint.WithAlpha(alpha));
}

} // namespace engine
