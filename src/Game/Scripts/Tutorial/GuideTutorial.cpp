#include "Game/Scripts/Tutorial/GuideTutorial.h"

#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float GuideFade = 0.65f;

} // namespace

void GuideTutorial::PlayFadeAnimation(float target) {
    _girlAnimation.Stop();
    girlFadeTransform->SetAlpha(0);
    _girlAnimation = Sequence::Create(this).Chain(Tween::Alpha(girlFadeTransform, target, {GuideFade}).From(0));
}

void GuideTutorial::OnDestroy() {
    _isDestroyed = true;
    DialogBase::OnDestroy();
}

bool GuideTutorial::HideGuide() {
    if (_isDestroyed) {
        return false;
    }
    container->SetActive(false);
    // Unlike the poses, the blink must end here: nothing is left to see it.
    _eyeAnimation.Stop();
    _girlAnimation.Stop();
    return true;
}
