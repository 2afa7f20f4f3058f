/*
 * Declares the one call that builds the whole lobby under `root`.
 */
#pragma once

#include "Game/Prelude.h"

void BuildLobbyScene(Node& root);
