/*
 * Ties scene names to the functions that build the scenes under a root node. The names are matched
 * as plain strings, so the two returned by `DeveloperSceneNames` must stay spelled as they are
 * registered.
 */
#include "Game/Scenes/GameScenes.h"

#include "Game/Scenes/DragTest/DragTestScene.h"
#include "Game/Scenes/Lobby/LobbyScene.h"
#include "Game/Scenes/Login/LoginScene.h"
#include "Game/Scenes/Showcase/ShowcaseScene.h"
#include "Game/Scenes/Table/TableScene.h"

void RegisterGameScenes() {
    Scenes::Register("LoginScene", BuildLoginScene);
    Scenes::Register("LobbyScene", BuildLobbyScene);
    Scenes::Register("TableScene", BuildTableScene);
    Scenes::Register("showcase", BuildShowcaseScene);
    Scenes::Register("dragtest", BuildDragTestScene);
}

std::vector<std::string> DeveloperSceneNames() {
    return {"showcase", "dragtest"};
}
