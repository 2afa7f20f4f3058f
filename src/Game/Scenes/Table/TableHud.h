#pragma once

#include "Game/Scenes/Table/TableLayout.h"

/// The stakes, buttons, banners and warnings over the table. Fills in the layout's buttons and places.
void BuildTableHud(TableLayout& layout);
