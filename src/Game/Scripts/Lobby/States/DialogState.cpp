/*
 * Lets a frame pass on entry, then waits for the last dialog to close and returns the lobby to its
 * idle state.
 */
#include "Game/Scripts/Lobby/States/DialogState.h"

#include "Game/Scripts/Lobby/LobbyManager.h"

Task<> DialogState::Enter() {
    co_await NextFrame();
}

void DialogState::OnDialogClose() {
    stateMachine->ChangeState(GetLobbyManager()->idleState);
}
