/*
 * Draws a sprite flat on its node. BeginFlat rejects what the viewer cannot see and sets the
 * painter to canvas units, into which the world size is then converted.
 */
#include "Platform/Graphics/SpriteRenderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
}

SpriteRenderer::SpriteRenderer(Sprite sprite, Vec2 size, int sortingOrder)
    : SpriteRenderer(std::move(sprite), sortingOrder) {
    _size = size;
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite.Size() / CanvasUnitsPerWorldUnit);
}

void SpriteRenderer::PaintInWorld(Painter& painter, const Node& viewer) {
    if (_sprite && BeginFlat(painter, viewer)) {
        const Vec2 size = Size() * CanvasUnitsPerWorldUnit;
        // At 200 by 100 canvas units, a pivot of (0.5, 0.5) spans (-100, -50) to (100, 50).
        painter.Draw(_sprite, {-pivot * size, (1.f - pivot) * size}, Tint(), fill, blend);
    }
}

} // namespace engine
