/*
 * Builds one endless sequence that makes the icon hop: a pause, a squash, the way up, the way down
 * and a sparkle.
 */
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusCoinAnimation.h"

#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/Core/Random.h"
#include "Platform/Graphics/ParticleSystem.h"

namespace {

constexpr DailyBonusCoinAnimation::Pose Squashed{145.7f, 80.5f};
constexpr DailyBonusCoinAnimation::Pose Aloft{158.7f, 95.5f};
constexpr float SquashDuration = 0.5f;
constexpr float HopDuration = 0.35f;
/// The sparkle follows the landing a moment later, which is part of each hop's length.
constexpr float SparkleDelay = 0.001f;

} // namespace

void DailyBonusCoinAnimation::PlayAnimation() {
    _sequence.Stop();
    // The pause is drawn once, when the sequence is built, so its cycles share one length until
    // PlayAnimation runs again.
    _sequence = Sequence::Create(this, Endless)
                    .ChainDelay(Random::Range(min, max))
                    .Chain(Move(Rest, Squashed, SquashDuration))
                    .Chain(Move(Rest, Aloft, HopDuration))
                    .Chain(Move(Aloft, Rest, HopDuration))
                    .Chain(Tween::Delay(this, SparkleDelay, [this] {
                        particle->GetNode().SetActive(true);
                        particle->Play();
                    }));
}

Tween DailyBonusCoinAnimation::Move(Pose from, Pose to, float duration) {
    // One linear value from 0 to 1 drives y and height together: half way from Rest to Aloft they
    // are 153.85 and 92.25.
    return Tween::Value(this, 0, 1, {duration, Ease::Linear}, [=, this](double value) {
        const auto t = static_cast<float>(value);
        UIExtensions::SetAnchoredPosition(rect, {}, Lerp(from.y, to.y, t));
        UIExtensions::SetSizeDelta(rect, {}, Lerp(from.height, to.height, t));
    });
}
