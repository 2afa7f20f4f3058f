#pragma once

#include "Game/Scenes/Table/TableLayout.h"

class PiggyBank;

/// The piggy button in its place on the HUD, and its panel of steps.
PiggyBank& BuildPiggyBank(const TableLayout& layout);
