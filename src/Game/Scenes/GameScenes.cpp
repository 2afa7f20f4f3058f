#include "Game/Scenes/GameScenes.h"

#include "Game/Scenes/Showcase/ShowcaseScene.h"

void RegisterGameScenes() {
    Scenes::Register("showcase", BuildShowcaseScene);
}

std::vector<std::string> DeveloperSceneNames() {
    return {"showcase"};
}
