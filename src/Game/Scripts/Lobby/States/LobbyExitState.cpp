#include "Game/Scripts/Lobby/States/LobbyExitState.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkError.h"
#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

Task<> LobbyExitState::Enter() {
    _commandSent = false;
    co_await sceneLoader->Exit().Until(cts.Token());

    Tween::StopAll();
    _commandSent = true;
    if (Command) {
        Command();
    }
    AwaitAnswer().Forget();
}

Task<> LobbyExitState::AwaitAnswer() {
    co_await Delay(waitDuration, cts.Token());
    FallBack();
}

void LobbyExitState::OnUpdateLobby() {
    FallBack();
}

void LobbyExitState::OnUpdateTable() {
    cts.Cancel();
    DialogBase::CloseAll();
    Scenes::Load("TableScene");
}

void LobbyExitState::OnError(const GameNetworkError& error) {
    if (error.Type == GameNetwork::ErrTableFull && _commandSent) {
        FallBack();
    }
}

void LobbyExitState::FallBack() {
    cts.Cancel();
    stateMachine->ChangeState(GetLobbyManager()->idleState);
    sceneLoader->Enter();
    AudioManager::PlayMusic();
    if (_commandSent) {
        onFallBack();
    }
}
