/*
 * Builds the sequence in which the image settles from a swollen scale while the panel slides in
 * and its number counts up, then everything holds and is hidden again. The resting scale and place
 * are read when the sequence is built and put back when it closes.
 */
#include "Game/Scripts/Table/DeadWood/JackPotManager.h"

#include "Corvane/Managers/AudioManager.h"

namespace {

constexpr Vec3 ImageSwell{0.6f};
constexpr float ImageSettleDuration = 0.75f;
constexpr Vec3 PanelSlide{0.5f, 0, 0};
constexpr float CountDuration = 0.8f;
constexpr float Hold = 1.75f;
constexpr float PauseAfter = 0.5f;

/// A double cannot hold every amount, so the whole of it is not computed.
int64_t ShareOf(int64_t amount, double share) {
    // Half of 999 is 499.5 and shows as 499; the last step takes the exact integer.
    return share >= 1 ? amount : static_cast<int64_t>(static_cast<double>(amount) * share);
}

} // namespace

Sequence JackPotManager::OpenJackPot(int winnerIndex, int64_t earnedJackpot) {
    // Chosen before the first `Show`, which switches the particles through this field.
    jackPotParticleParent = winnerIndex == 0 ? playerJackPotParticle : opponentJackPotParticle;
    Show(false);
    // Both are read before anything is displaced, so the next sequence must not be built until
    // this one has closed.
    const Vec3 imageScale = jackPotImage->LocalScale();
    const Vec3 panelPlace = amountPanel->LocalPosition();
    amountPanel->SetLocalPosition(panelPlace - PanelSlide);

    const auto open = [this, imageScale] {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().jackpot);
        Show(true);
        jackPotImage->SetLocalScale(imageScale + ImageSwell);
    };
    const auto count = [this, earnedJackpot](double share) {
        jackPotLabel->SetVariable(ShareOf(earnedJackpot, share));
    };
    const auto close = [this, imageScale, panelPlace] {
        Show(false);
        jackPotImage->SetLocalScale(imageScale);
        amountPanel->SetLocalPosition(panelPlace);
    };
    // The tweens run side by side for at most 0.8 s; the hold adds 1.75 s and the pause 0.5 s,
    // 3.05 s in all.
    return Sequence::Create(this)
        .ChainCallback(open)
        .Group(Tween::Scale(jackPotImage, imageScale, {ImageSettleDuration, jackPotImageCurve}))
        .Group(Tween::Value(this, 0, 1, {CountDuration}, count))
        .Group(Tween::LocalPositionX(amountPanel, panelPlace.x, {CountDuration}))
        .Chain(Tween::Delay(this, Hold, close))
        .ChainDelay(PauseAfter);
}

void JackPotManager::Show(bool shown) const {
    amountPanel->SetActive(shown);
    jackPotParticleParent->SetActive(shown);
    jackPotImage->SetActive(shown);
}
