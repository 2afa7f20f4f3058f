#pragma once

#include "Game/Scripts/Table/CardController/Card.h"
#include "Game/Scripts/Table/CardController/FakeShadow.h"

/// In world units.
inline constexpr Vec2 CardSize{1.6f, 2.24f};

Card& BuildCard(Node& parent);
/// A back with its shadow and nothing else, showing towards -Z.
Node& BuildCardBack(Node& parent, int sortingOrder);
FakeShadow& BuildFlightShadow(Node& parent);
FakeShadow& BuildDragShadow(Node& parent);
/// An empty place for a card.
Node& BuildCardSlot(Node& parent);
