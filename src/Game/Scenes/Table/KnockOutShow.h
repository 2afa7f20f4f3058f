#pragma once

#include "Game/Scenes/Table/CardWorld.h"

/// The finishing card's rise and slam, with the crack, the particles and the stock's jump.
void BuildKnockOutShow(const CardWorld& world);
