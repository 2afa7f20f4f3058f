#pragma once

#include "Game/Prelude.h"

class LevelDialog;
class LevelProgressBar;
class LobbyMeManager;

/// Fills `place`, which should be about 330 x 60.
LevelProgressBar& BuildLevelBar(Node& place);
/// The star sets out from the player's level bar, so `me` needs that first.
LevelDialog& BuildLevelDialog(Node& parent, LobbyMeManager& me);
