/*
 * Casts the owning state machine to the lobby manager and asks it for the next step when a
 * start-up state is done.
 */
#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

#include "Game/Scripts/Lobby/LobbyManager.h"

Ref<LobbyManager> LobbyStateBase::GetLobbyManager() const {
    return stateMachine.As<LobbyManager>();
}

void LobbyStateBase::MoveOn() {
    stateMachine->ChangeState(GetLobbyManager()->GetNextFlowState());
}
