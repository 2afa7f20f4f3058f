/*
 * Lets the base controller handle each message first, then tells the connecting state which scene
 * to load or that the player is accepted. The latest lobby or table update decides the scene.
 */
#include "Game/Scripts/Login/LoginController.h"

#include "Game/Scripts/Login/States/ConnectingState.h"

void LoginController::OnUpdateLobby(const Dynamic& message) {
    GameNetworkController::OnUpdateLobby(message);
    state->nextScene = "LobbyScene";
}

void LoginController::OnUpdateTable(const Dynamic& message) {
    GameNetworkController::OnUpdateTable(message);
    state->nextScene = "TableScene";
}

void LoginController::OnEvent(const std::string& type, const Dynamic& message) {
    GameNetworkController::OnEvent(type, message);
    if (type == "AfterAuthenticate") {
        state->AfterAuthenticate().Forget();
    }
}
