#pragma once

#include <functional>

#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

class SceneLoader;

/// Covers the scene, asks the server for a table and waits: for the table scene, or for the way back to the lobby.
class LobbyExitState final : public LobbyStateBase {
public:
    /// The request for a table.
    std::function<void()> Command;
    /// Seconds of game time.
    double waitDuration = 6;
    Ref<SceneLoader> sceneLoader;

    /// The lobby is back after an exit that stopped every tween. Whatever animates for good starts again here.
    Event<> onFallBack;

    Task<> Enter() override;

    void OnUpdateLobby() override;
    void OnUpdateTable() override;
    void OnError(const GameNetworkError& error) override;

private:
    /// Why the lobby came back, which the player is told once the curtain is up.
    enum class Outcome { KeptInLobby, NoAnswer, TableFull };

    Task<> AwaitAnswer();
    void FallBack(Outcome outcome);
    Task<> UncoverAndTell(Outcome outcome);

    bool _commandSent = false;
};
