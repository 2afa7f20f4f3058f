#pragma once

#include "Game/Scripts/Util/PassStartAnimation.h"
#include "Game/Tooltip/LevelTooltip.h"

/// Makes `badge` a button that opens the level tooltip under it; a tap anywhere closes it.
LevelTooltip& AddLevelTooltip(Node& badge);

/// The words that announce the opening pass phase, in the middle of `parent`. Hidden until `Play`.
PassStartAnimation& BuildPassStartLabel(Node& parent);
