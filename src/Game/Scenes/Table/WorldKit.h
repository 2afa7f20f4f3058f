#pragma once

#include "Game/Scenes/Theme/Theme.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/WorldText.h"

/// Interface-like pieces that stand in the table's world. Places and sizes are given in canvas units, y up.
namespace flat {

/// Their sorting orders: over the hand, and under a card that is carried.
namespace Order {
inline constexpr int Glow = 178;
inline constexpr int Plate = 180;
inline constexpr int Figure = 183;
inline constexpr int Badge = 187;
} // namespace Order

constexpr float Units(float canvasUnits) {
    return canvasUnits / CanvasUnitsPerWorldUnit;
}

Node& AddNode(Node& parent, std::string name, Vec2 at = {0, 0});
SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size, int order,
                          Color tint = Color::White);
/// In a box of that width around `at`.
WorldText& AddText(Node& parent, std::string name, Text text, const theme::TextLook& look, Vec2 at, float width,
                   int order);

} // namespace flat
