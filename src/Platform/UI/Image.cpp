/*
 * Draws a sprite or a plain fill over the node's rectangle, fitted to the sprite's proportions on
 * request.
 */
#include "Platform/UI/Image.h"

#include <algorithm>

namespace engine {

void Image::SetNativeSize() {
    if (sprite) {
        GetNode().SetSize(sprite.Size());
    }
}

void Image::Draw(Painter& painter, Color color) {
    Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || _fillAmount <= 0) {
        return;
    }
    const Vec2 natural = preserveAspect && sprite ? sprite.Size() : Vec2(0);
    if (natural.x > 0 && natural.y > 0) {
        // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 rectangle becomes 200 by 100.
        const Vec2 half = natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    painter.Draw(sprite, rect, color, {fillMethod, _fillAmount}, blend);
}

} // namespace engine
