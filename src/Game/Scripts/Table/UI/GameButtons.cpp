/*
 * Shows the one starting button whose phase is given, and passes readiness and leaving on to the
 * table manager.
 */
#include "Game/Scripts/Table/UI/GameButtons.h"

#include "Game/Scripts/Table/TableManager.h"

void GameButtons::OnCreate() {
    Refresh(None);
    // Refresh switches off only this node, so these two need calls of their own.
    HideSortButton();
    HideChatButton();
}

void GameButtons::RefreshStartingButton(int index) {
    for (int phase = 0; phase < std::ssize(startingButtonObjects); ++phase) {
        startingButtonObjects[phase]->SetActive(phase == index);
    }
    GetNode().SetActive(index != None);
}

void GameButtons::SendReady() {
    Refresh(ReadySent);
    TableManager::SendReady();
}

void GameButtons::ExitToLobby() {
    TableManager::GotoExitState();
}
