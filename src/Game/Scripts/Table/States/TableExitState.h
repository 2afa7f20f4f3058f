#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

class SceneLoader;

/// Draws the curtain and goes back to the lobby. No state follows it.
class TableExitState : public GameStateBase {
public:
    /// Runs once the screen is covered.
    Callback<> Command;
    Ref<SceneLoader> sceneLoader;

    Task<> Enter() override;
};
