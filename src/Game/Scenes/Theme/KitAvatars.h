#pragma once

#include "Game/Scenes/Theme/Spot.h"
#include "Game/Scenes/Theme/Theme.h"
#include "Game/Scripts/Util/Avatar.h"

namespace ui {

/// A round picture with a rim, for a square spot. It shows avatar 0 until `SetId`, and once it has a player id a tap
/// asks for that player's profile card. One that is not `tappable` lets the pointer through to what it stands on.
Avatar& AddAvatar(Node& parent, std::string name, const Spot& spot, bool tappable = true, Color rim = theme::Gold);

/// The bare picture in the world, lying in its node's XY plane.
Avatar& AddWorldAvatar(Node& parent, std::string name, float diameter, int sortingOrder);

} // namespace ui
