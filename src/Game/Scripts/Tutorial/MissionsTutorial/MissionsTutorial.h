#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Tutorial/GuideBlink.h"

namespace engine {
class CanvasGroup;
}

/// The guide points a new player at the missions. Seeing it once is enough to count.
class MissionsTutorial final : public DialogBase {
public:
    Ref<Node> eyesLaugh;
    Ref<Node> speechDialog1;
    float blinkDuration = 4;
    Ref<CanvasGroup> girlFadeTransform;

    /// Hides the tutorial, which stays open until it is closed.
    void OnCloseWithMissionButton() { container->SetActive(false); }
    void PlayFadeAnimation(float target);
    void IdleAnimations();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    GuideBlink _eyeAnimation;
    Sequence _girlAnimation;
    bool _isDestroyed = false;
};
