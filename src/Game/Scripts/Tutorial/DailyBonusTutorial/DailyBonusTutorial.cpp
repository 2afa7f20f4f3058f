#include "Game/Scripts/Tutorial/DailyBonusTutorial/DailyBonusTutorial.h"

#include "Corvane/Model/Me.h"
#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float GuideFade = 0.65f;

} // namespace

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
    if (_isDestroyed) {
        return;
    }
    container->SetActive(false);
    closeButton->SetActive(false);
    // Unlike the poses, the blink must end here: nothing is left to see it.
    _eyeAnimation.Stop();
    _girlAnimation.Stop();
    Me::SetPlayedDailyBonusTutorial(true);
}

void DailyBonusTutorial::OnDestroy() {
    _isDestroyed = true;
    DialogBase::OnDestroy();
}

void DailyBonusTutorial::PlayFadeAnimation(float target) {
    _girlAnimation.Stop();
    girlFadeTransform->SetAlpha(0);
    _girlAnimation = Sequence::Create(this).Chain(Tween::Alpha(girlFadeTransform, target, {GuideFade}).From(0));
}

void DailyBonusTutorial::IdleAnimations(bool toggle) {
    _eyeAnimation.Stop();
    handOnHip->SetActive(toggle);
    speechDialog1->SetActive(toggle);
    handOK->SetActive(!toggle);
    speechDialog2->SetActive(!toggle);
    _eyeAnimation.Start(*this, {eyesLaugh}, blinkDuration);
}
