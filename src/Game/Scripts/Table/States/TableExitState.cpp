#include "Game/Scripts/Table/States/TableExitState.h"

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"

Task<> TableExitState::Enter() {
    co_await sceneLoader->Exit();
    Tween::StopAll();
    DialogBase::CloseAll();
    Command();
    Scenes::Load("LobbyScene");
}
