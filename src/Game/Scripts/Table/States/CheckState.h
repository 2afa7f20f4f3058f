#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

/// A hand has ended; leads straight to its show.
class CheckState : public GameStateBase {
public:
    Task<> Enter() override;
};
