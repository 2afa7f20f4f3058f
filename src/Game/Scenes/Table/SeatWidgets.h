#pragma once

#include "Game/Scenes/Table/TableLayout.h"

/// The player's seat at the bottom left, and the opponent's beside their cards.
void BuildSeats(const TableLayout& layout);
