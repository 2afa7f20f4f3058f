/*
 * Adds nodes, sprites and texts to the world from places and sizes in canvas units, dividing by
 * CanvasUnitsPerWorldUnit on the way.
 */
#include "Game/Scenes/Table/WorldKit.h"

namespace flat {

Node& AddNode(Node& parent, std::string name, Vec2 at) {
    // At 100 canvas units to a world unit, {250, -50} becomes (2.5, -0.5, 0).
    return parent.AddChild(std::move(name)).SetLocalPosition(Vec3(at / CanvasUnitsPerWorldUnit, 0));
}

SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size, int order, Color tint) {
    auto& renderer = AddNode(parent, std::move(name), at)
                         .Add<SpriteRenderer>(std::move(sprite), size / CanvasUnitsPerWorldUnit, order);
    renderer.SetTint(tint);
    return renderer;
}

WorldText& AddText(Node& parent, std::string name, Text text, const theme::TextLook& look, Vec2 at, float width,
                   int order) {
    constexpr float LineRoom = 1.6f;
    auto& label = AddNode(parent, std::move(name), at).Add<WorldText>(std::move(text), look.style, order);
    // The box is 1.6 times the type size high, so size 50 gets 80 canvas units.
    label.SetBox({Units(width), Units(look.style.size * LineRoom)});
    label.SetTint(look.color);
    return label;
}

} // namespace flat
