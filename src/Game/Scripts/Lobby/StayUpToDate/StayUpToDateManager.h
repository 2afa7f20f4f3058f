#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"

/// Asks the player to let the game send notifications, by way of the device's settings.
class StayUpToDateManager final : public DialogBase {
public:
    /// Closes once the player is back from the device's settings, so that the next prompt waits for that.
    void Enable();
    void Later() { Close(); }

private:
    Task<> CloseAfterSettings();
    void OnOpen() override { container->SetActive(true); }
    void OnClose() override { container->SetActive(false); }
};
