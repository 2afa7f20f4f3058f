/*
 * Plays the curtain's covering and uncovering as tween sequences over one shared set of nodes.
 * Both runs start from a fixed pose, which first stops the sequence before it, so neither begins
 * from a half-finished state. The blocker goes on with that pose and goes off only when an
 * uncovering completes.
 */
#include "Game/Scripts/SceneLoader/SceneLoader.h"

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float LogoArrivalScale = 3;
constexpr float CoverSpeed = 0.8f;
constexpr float UncoverSpeed = 0.7f;
constexpr float InputDelay = 0.2f;

} // namespace

Sequence SceneLoader::Exit() {
    GetNode().SetActive(true);
    ResetBeforeExit();
    _sequence = Sequence::Create(this)
                    .Group(Tween::Scale(shapeRectTransform, CoveringScale, {0.5f, Ease::OutSine, 0.15f}))
                    .Group(Tween::Alpha(shapeCanvasGroup, 1, {.duration = 0.2f, .delay = 0.2f}))
                    .Group(Tween::Scale(logoRectTransform, logoScale, {0.3f, Ease::OutBack}))
                    .Group(Tween::Alpha(logoCanvasGroup, 1, {0.1f}))
                    .SetTimeScale(CoverSpeed);
    return _sequence;
}

Sequence SceneLoader::Enter() {
    // An empty sequence comes back before any reference is touched, for a caller that outlives the
    // curtain.
    if (_destroyed) {
        return {};
    }
    ResetBeforeEnter();
    _sequence = Sequence::Create(this)
                    .Group(Tween::Scale(shapeRectTransform, 0, {0.6f, Ease::InSine}))
                    .Group(Tween::Alpha(shapeCanvasGroup, 0, {.duration = 0.1f, .delay = 0.5f}))
                    .Group(Tween::Scale(logoRectTransform, 0, {0.3f, Ease::InBack, 0.4f}))
                    .Group(Tween::Alpha(logoCanvasGroup, 0, {.duration = 0.1f, .delay = 0.6f}))
                    .ChainDelay(InputDelay)
                    .OnComplete([this] { bgImage->pointerTarget = false; })
                    .SetTimeScale(UncoverSpeed);
    return _sequence;
}

void SceneLoader::ResetBeforeEnter() {
    // These are the end values of a covering, so an uncovering starts from a full curtain even if
    // the covering was cut short.
    Pose(CoveringScale, logoScale, 1);
}

void SceneLoader::ResetBeforeExit() {
    Pose(0, LogoArrivalScale, 0);
    // Has to follow the pose, which switches the effect off.
    EnableLogoEffect(true);
}

void SceneLoader::Pose(float shapeScale, float scaleOfLogo, float opacity) {
    // An uncovering that went on would lift the blocker under a curtain that has come down again.
    _sequence.Stop();
    bgImage->pointerTarget = true;
    EnableLogoEffect(false);
    shapeRectTransform->SetLocalScale(shapeScale);
    shapeCanvasGroup->SetAlpha(opacity);
    logoRectTransform->SetLocalScale(scaleOfLogo);
    logoCanvasGroup->SetAlpha(opacity);
}

void SceneLoader::EnableLogoEffect(bool enabled) {
    logoUIEffect->SetEnabled(enabled);
    logoUIEffectTweener->SetEnabled(enabled);
}
