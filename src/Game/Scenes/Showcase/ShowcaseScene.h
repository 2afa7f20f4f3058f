#pragma once

#include "Game/Prelude.h"

/// The table, a fan of cards and every piece of the kit, with no game behind them: for working on the engine and the
/// look.
void BuildShowcaseScene(Node& root);
