#pragma once

#include "Game/Scenes/Table/TableLayout.h"

/// What stands on the table besides cards and seats: the print on the cloth, the stock's count, the rush clock, the
/// action button and the result of a match.
void BuildTableProps(const TableLayout& layout);
