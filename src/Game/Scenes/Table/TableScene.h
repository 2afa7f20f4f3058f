/*
 * Declares the one call that builds the table under a given node.
 */
#pragma once

#include "Game/Prelude.h"

void BuildTableScene(Node& root);
