#pragma once

#include "Game/Scenes/Table/TableLayout.h"

class TableInviteManager;

/// A drawer at the right edge, opened by a tap on the empty seat.
TableInviteManager& BuildTableInviteDialog(const TableLayout& layout);
