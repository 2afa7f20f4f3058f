#pragma once

#include "Game/Scripts/ConnectionError/ConnectionErrorManager.h"

/// The overlay for a lost connection, on a canvas above the curtain. It keeps itself across scene loads.
ConnectionErrorManager& BuildConnectionOverlay(Node& sceneRoot);
