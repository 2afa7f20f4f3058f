#pragma once

#include "Game/Prelude.h"

class TableListManager;

/// The table browser, hidden under `parent`.
TableListManager& BuildTableListDialog(Node& parent);
