/*
 * Opens the guide and records the tutorial as played at once, so closing has nothing to record.
 */
#include "Game/Scripts/Tutorial/MissionsTutorial/MissionsTutorial.h"

#include "Corvane/Model/Me.h"

void MissionsTutorial::OnOpen() {
    container->SetActive(true);
    PlayFadeAnimation(1);
    IdleAnimations();
    Me::SetPlayedMissionsTutorial(true);
}
