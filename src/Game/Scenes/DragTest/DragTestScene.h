#pragma once

#include "Game/Prelude.h"

/// The fanned-hand prototype on the table: ten cards that reorder by dragging, and a label with the drag's state.
void BuildDragTestScene(Node& root);
