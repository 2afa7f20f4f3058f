#pragma once

#include <optional>

#include "Platform/Graphics/Painter.h"
#include "Platform/Graphics/WorldGraphic.h"

namespace engine {

/// A picture in the world, lying in its node's XY plane. Without a sprite it draws nothing.
class SpriteRenderer final : public WorldGraphic {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);
    SpriteRenderer(Sprite sprite, Vec2 size, int sortingOrder = 0);

    /// The point of the picture that lies on the node, as a fraction of it.
    Vec2 pivot{0.5f, 0.5f};
    Fill fill;
    Blend blend = Blend::Normal;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    /// In world units: the size that was set, or else the sprite's natural one. A sliced sprite keeps its borders.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    void PaintInWorld(Painter& painter, const Node& viewer) override;

private:
    Sprite _sprite;
    std::optional<Vec2> _size;
};

} // namespace engine
