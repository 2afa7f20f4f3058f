/*
 * Leaves the lobby for a table in a fixed order: cover the scene, stop all tweens, send the
 * command, then wait for an answer. A table update loads the table scene. A lobby update, a
 * table-full error or the timeout leads to FallBack, which restores the lobby's state and lifts
 * the cover. The cancellation source ends whatever wait is still pending once an outcome is known.
 */
#include "Game/Scripts/Lobby/States/LobbyExitState.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkError.h"
#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

Task<> LobbyExitState::Enter() {
    // The state is entered again for later exits, so the mark of an earlier one has to go before
    // the covering starts.
    _commandSent = false;
    co_await sceneLoader->Exit().Until(cts.Token());

    Tween::StopAll();
    // From here on the tweens are stopped and a table-full error can be about this request.
    _commandSent = true;
    if (Command) {
        Command();
    }
    // Not awaited, so that Enter ends while the timeout runs on its own.
    AwaitAnswer().Forget();
}

Task<> LobbyExitState::AwaitAnswer() {
    co_await Delay(waitDuration, cts.Token());
    FallBack(Outcome::NoAnswer);
}

void LobbyExitState::OnUpdateLobby() {
    FallBack(Outcome::KeptInLobby);
}

void LobbyExitState::OnUpdateTable() {
    // Ends the timeout first, or it could bring the lobby back while the table scene loads.
    cts.Cancel();
    DialogBase::CloseAll();
    Scenes::Load("TableScene");
}

void LobbyExitState::OnError(const GameNetworkError& error) {
    if (error.Type == GameNetwork::ErrTableFull && _commandSent) {
        FallBack(Outcome::TableFull);
    }
}

void LobbyExitState::FallBack(Outcome outcome) {
    cts.Cancel();
    LobbyManager& manager = *GetLobbyManager();
    // Dialogs that were open when the player left are open still, and the lobby is back in their state.
    stateMachine->ChangeState(DialogBase::DialogCount() > 0 ? manager.dialogState : manager.idleState);
    UncoverAndTell(outcome).Forget();
    AudioManager::PlayMusic();
    // Before the command nothing had stopped the tweens, so there is nothing to start again.
    if (_commandSent) {
        onFallBack();
    }
}

Task<> LobbyExitState::UncoverAndTell(Outcome outcome) {
    // Held locally and tested after the wait, because the scene may have gone while the cover was
    // lifting.
    const Ref<LobbyManager> manager = GetLobbyManager();
    co_await sceneLoader->Enter();
    if (!manager) {
        co_return;
    }
    switch (outcome) {
    case Outcome::NoAnswer:
        manager->Tell(Text("Lobby.noAnswer"));
        break;
    case Outcome::TableFull:
        manager->TellTableFull();
        break;
    case Outcome::KeptInLobby:
        break;
    }
}
