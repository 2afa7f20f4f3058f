#pragma once

#include "Game/Scenes/Table/TableLayout.h"

/// The menu with its button, and the question before a forfeit.
void BuildTableDialogs(const TableLayout& layout);
