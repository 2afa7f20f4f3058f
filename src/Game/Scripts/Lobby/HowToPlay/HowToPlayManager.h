#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"

/// The rules of the game, on a few pages.
class HowToPlayManager final : public DialogBase {
private:
    void OnOpen() override;
    void OnClose() override;
};
