/*
 * Sends prepared coins along their routes, fading them in as they shrink, with one burst of
 * particles and one sound for the whole flight. The routes' end point is placed from the seat's
 * position when the component is created.
 */
#include "Game/Scripts/CoinAnimation/PiggyCoinAnimation.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float FlightDuration = 1;
constexpr float CoinScale = 0.45f;

} // namespace

Sequence PiggyCoinAnimation::Play(Callback<> onStart) {
    coinParticle->Play();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().PiggyCollect());
    // Fly runs this lambda before it returns, so the captured references are still valid.
    _coinAnimationSequence = Fly(coinAnimators.size(), [&](size_t index, float start) {
        BezierSpriteAnimator& coin = *coinAnimators[index];
        coin.animSettings.settings.delay = start;
        return Sequence::Create(coin)
            .Group(Tween::Delay(this, start, onStart))
            .Group(coin.AnimateAlongRoute())
            .Group(Tween::Alpha(coin.spriteRenderer, 1, {FlightDuration, fadeCurve, start}).From(0))
            .Group(Tween::Scale(coin.GetNode(), 0, {FlightDuration, scaleCurve, start}).From(CoinScale));
    });
    return _coinAnimationSequence;
}

// Goes from world to screen to the canvas's local space. The result is a snapshot: call it again
// after the seat or the camera has moved.
void PiggyCoinAnimation::SetTargetPoint() {
    const Vec2 onScreen = cam->WorldToScreen(playerSeat->Position());
    const Vec2 onCanvas = canvas->InverseTransformPoint({onScreen, 0});
    targetTransform->SetLocalPosition({onCanvas, 0});
}
