/*
 * Leaves the table in a fixed order, loading the lobby only after the curtain, tweens, dialogs and
 * Command.
 */
#include "Game/Scripts/Table/States/TableExitState.h"

#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

Task<> TableExitState::Enter() {
    co_await sceneLoader->Exit();
    Tween::StopAll();
    DialogBase::CloseAll();
    Command();
    Scenes::Load("LobbyScene");
}
