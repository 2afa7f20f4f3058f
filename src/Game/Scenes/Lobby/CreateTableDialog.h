#pragma once

#include "Game/Prelude.h"

class CreateTableManager;

/// The panel for a table of the player's own, which slides in at the right of the screen.
CreateTableManager& BuildCreateTableDialog(Node& parent);
