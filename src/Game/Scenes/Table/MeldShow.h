#pragma once

#include "Game/Scenes/Table/CardWorld.h"

/// The height on the screen of a seat's row of cards: the player's (0) or the opponent's (1).
float MeldRowHeight(int seat);

/// The two rows on the cloth: melds from the left, deadwood from the right.
void BuildMeldShow(const CardWorld& world);
