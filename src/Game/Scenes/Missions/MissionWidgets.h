#pragma once

#include "Game/Scenes/Theme/Spot.h"

class MissionManager;
class MissionProgressNotification;

/// The caller gives it the player's panel, or the table's coins.
MissionManager& BuildMissionsDialog(Node& parent);

inline constexpr Vec2 MissionToastSize{380, 100};
/// `spot` is where it comes to rest.
MissionProgressNotification& BuildMissionToast(Node& parent, const ui::Spot& spot);
