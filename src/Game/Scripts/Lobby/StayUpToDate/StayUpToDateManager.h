#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"

/// Asks the player to let the game send notifications, by way of the device's settings.
class StayUpToDateManager final : public DialogBase {
public:
    void Enable();
    void Later() { Close(); }

private:
    void OnOpen() override { container->SetActive(true); }
    void OnClose() override { container->SetActive(false); }
};
