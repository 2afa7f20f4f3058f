#pragma once

#include "Corvane/GameNetworkController.h"
#include "Game/Prelude.h"

class ConnectingState;

/// Hears the game host's welcome: where the player is, and that the player has been accepted.
class LoginController final : public GameNetworkController {
public:
    Ref<ConnectingState> state;

    void OnUpdateLobby(const Dynamic& message) override;
    void OnUpdateTable(const Dynamic& message) override;
    void OnEvent(const std::string& type, const Dynamic& message) override;
};
