#include "Game/Scripts/Tutorial/MissionsTutorial/MissionsTutorial.h"

#include "Corvane/Model/Me.h"
#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float GuideFade = 0.65f;

} // namespace

void MissionsTutorial::OnOpen() {
    container->SetActive(true);
    PlayFadeAnimation(1);
    IdleAnimations();
    Me::SetPlayedMissionsTutorial(true);
}

void MissionsTutorial::OnClose() {
    if (_isDestroyed) {
        return;
    }
    container->SetActive(false);
    _eyeAnimation.Stop();
    _girlAnimation.Stop();
}

void MissionsTutorial::OnDestroy() {
    _isDestroyed = true;
    DialogBase::OnDestroy();
}

void MissionsTutorial::PlayFadeAnimation(float target) {
    _girlAnimation.Stop();
    girlFadeTransform->SetAlpha(0);
    _girlAnimation = Sequence::Create(this).Chain(Tween::Alpha(girlFadeTransform, target, {GuideFade}).From(0));
}

void MissionsTutorial::IdleAnimations() {
    _eyeAnimation.Start(*this, {eyesLaugh}, blinkDuration);
}
