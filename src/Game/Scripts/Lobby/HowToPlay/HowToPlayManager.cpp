/*
 * Hides the scene while the rules are open and shows it again on closing.
 */
#include "Game/Scripts/Lobby/HowToPlay/HowToPlayManager.h"

#include "Corvane/Managers/AnalyticEvents.h"

void HowToPlayManager::OnOpen() {
    HideScene();
    container->SetActive(true);
    AnalyticEvents::HowToPlayClicked();
}

void HowToPlayManager::OnClose() {
    ShowScene();
    container->SetActive(false);
}
