#pragma once

#include <optional>
#include <string_view>

#include "Game/Scripts/Table/CardController/Card.h"

/// What the driver can tell of a card on the table.
namespace CardProbe {

std::string_view NameOf(CardSource source);

/// A screen point at which a press lands on this card, and neither on another one nor on the interface.
std::optional<Vec2> FindPressPoint(const Card& card);

} // namespace CardProbe
