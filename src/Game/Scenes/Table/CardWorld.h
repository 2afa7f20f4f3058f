#pragma once

#include <vector>

#include "Game/Scripts/Table/CardController/CardLayer.h"

/// The layers that the table's rays are cast against.
namespace TableLayer {
inline constexpr int Cards = 1;
inline constexpr int DragPlane = 2;
inline constexpr int PlayerSeat = 3;
inline constexpr int OpponentSeat = 4;
inline constexpr int ActionButton = 5;
} // namespace TableLayer

/// The sorting orders of the table's world, from back to front. A pile's cards count up from its own.
namespace TableOrder {
inline constexpr int Room = -100;
inline constexpr int Cloth = -90;
/// What is printed on the cloth.
inline constexpr int Print = -80;
inline constexpr int OpponentFan = 0;
inline constexpr int Stock = 20;
inline constexpr int StockCount = 78;
inline constexpr int Discards = 80;
inline constexpr int OpponentCards = 140;
inline constexpr int Hand = 160;
} // namespace TableOrder

/// The room, the table and everything that cards move between. The cloth is the world's XZ plane.
struct CardWorld {
    /// The parent of the camera, which shakes and travels. The camera sits at its origin.
    Ref<Node> cameraRig;
    Ref<Camera> camera;
    /// Stays where the camera rests: x and y run along the screen, z into it.
    Ref<Node> view;
    /// Lies on the cloth at the centre of the screen: x right, y away from the player, -z up.
    Ref<Node> tabletop;
    /// The table with its rail. It shows one of `ClothTextures`.
    Ref<SpriteRenderer> cloth;
    Ref<CardLayer> cardLayer;

    /// A new child of `view` that faces the resting camera at a screen point, where one of its units covers `zoom`
    /// canvas units.
    Node& AddFacing(std::string name, Vec2 screenPoint, float zoom = CanvasUnitsPerWorldUnit) const;
    /// A new child of `tabletop` that the resting camera sees at a screen point.
    Node& AddOnCloth(std::string name, Vec2 screenPoint) const;
};

/// Lays the world out for the screen's shape.
CardWorld BuildCardWorld(Node& parent);

/// The table of each stake level.
std::vector<Sprite> ClothTextures();
