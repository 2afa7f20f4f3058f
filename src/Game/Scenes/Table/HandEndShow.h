#pragma once

#include "Game/Scenes/Table/CardWorld.h"

class SeatScore;

/// Gives the card layer everything that plays when a hand ends: the knock-out, both players' melds, the tally that
/// flies to the seats' scores, and the jackpot.
void BuildHandEndShow(const CardWorld& world, SeatScore& playerScore, SeatScore& opponentScore);
