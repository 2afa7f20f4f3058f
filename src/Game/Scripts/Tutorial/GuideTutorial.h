#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Tutorial/GuideBlink.h"

namespace engine {
class CanvasGroup;
}

/// A tutorial in which the guide fades in and blinks while it is open.
class GuideTutorial : public DialogBase {
public:
    Ref<Node> eyesLaugh;
    Ref<Node> speechDialog1;
    float blinkDuration = 4;
    Ref<CanvasGroup> girlFadeTransform;

    void PlayFadeAnimation(float target);

protected:
    void OnDestroy() override;
    /// Hides the tutorial and stops the guide. False, touching nothing, while the dialog is being destroyed.
    bool HideGuide();
    void StartBlink() { _eyeAnimation.Start(*this, {eyesLaugh}, blinkDuration); }

private:
    GuideBlink _eyeAnimation;
    Sequence _girlAnimation;
    bool _isDestroyed = false;
};
