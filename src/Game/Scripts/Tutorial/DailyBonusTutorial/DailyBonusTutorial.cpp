/*
 * Shows one guide in two variants: first with the bonus button, later with the close button in its
 * place. Only `OnClose` records the tutorial as played.
 */
#include "Game/Scripts/Tutorial/DailyBonusTutorial/DailyBonusTutorial.h"

#include "Corvane/Model/Me.h"

void DailyBonusTutorial::OnOpen() {
    container->SetActive(true);
    closeButton->SetActive(false);
    PlayFadeAnimation(1);
    dailyBonusButton->SetActive(true);
    IdleAnimations(true);
}

void DailyBonusTutorial::OnOpenWithDailyBonusOnClose() {
    container->SetActive(true);
    closeButton->SetActive(true);
    PlayFadeAnimation(1);
    dailyBonusButton->SetActive(false);
    IdleAnimations(false);
}

void DailyBonusTutorial::OnClose() {
    // During destruction this is false, and then nothing is recorded.
    if (!HideGuide()) {
        return;
    }
    closeButton->SetActive(false);
    Me::SetPlayedDailyBonusTutorial(true);
}

void DailyBonusTutorial::IdleAnimations(bool toggle) {
    handOnHip->SetActive(toggle);
    speechDialog1->SetActive(toggle);
    handOK->SetActive(!toggle);
    speechDialog2->SetActive(!toggle);
    // Starting again replaces the running blink, so changing the pose is harmless.
    StartBlink();
}
