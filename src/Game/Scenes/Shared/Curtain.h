#pragma once

#include "Game/Scripts/SceneLoader/SceneLoader.h"

/// The scene's curtain, on a canvas of its own. It starts closed: the scene's manager calls `Enter`.
SceneLoader& BuildCurtain(Node& sceneRoot);
