#pragma once

#include "Game/Prelude.h"

/// The first scene. It also holds what lives on for the whole process: the facade, the connection and its overlay.
void BuildLoginScene(Node& root);
