#pragma once

#include <array>

#include "Game/Scenes/Table/CardWorld.h"

class SeatScore;

/// The orbs of the tally and the banners of a joker finish, a gin, an undercut and the jackpot.
void BuildTallyShow(const CardWorld& world, const std::array<Ref<SeatScore>, 2>& seatScores);
