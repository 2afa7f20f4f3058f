/*
 * Builds two sequences, one for the charge around a rising card and one for the crack after the
 * slam. Both leave their effects showing at the end, so `Reset` has to clear them.
 */
#include "Game/Scripts/Table/ParticleEffects/KnockOutParticles.h"

#include <algorithm>

#include "Platform/Core/Random.h"

namespace {

constexpr double FullCrackAlpha = 0.5;

} // namespace

Sequence KnockOutParticles::PlayRiseParticles(float duration, Node& card) {
    const auto start = [this] {
        chargeParticle->Play();
        outlineParticle->Play();
    };
    const auto swell = [this, card = Ref(card)](double rate) {
        chargeParticle->SetEmissionRate(static_cast<float>(rate));
        outlineParticle->GetNode().SetRotation(card->Rotation());
    };
    // The rate found now is taken as the full one, so no earlier charge may still be swelling.
    return Sequence::Create(this).ChainCallback(start).Chain(
        Tween::Value(this, 0, chargeParticle->EmissionRate(), {duration, Ease::Linear}, swell));
}

Sequence KnockOutParticles::PlayHitEffects(float duration, bool withHitParticle) {
    // With five sprites this is 4, and frame 2 gives alpha 0.25 and the third sprite. A single
    // sprite would make the divisor zero.
    const auto lastFrame = static_cast<double>(crackSprites.size() - 1);
    const auto spread = [this, lastFrame](double frame) {
        crack->SetAlpha(static_cast<float>(FullCrackAlpha * frame / lastFrame));
        // The clamp keeps an ease that overshoots from indexing outside the list.
        crack->SetSprite(crackSprites.at(static_cast<size_t>(std::clamp(frame, 0.0, lastFrame))));
    };
    return Sequence::Create(this)
        .ChainCallback([this, withHitParticle] { BeginHit(withHitParticle); })
        .Group(Tween::Value(this, 0, lastFrame, {duration, crackEase}, spread));
}

void KnockOutParticles::BeginHit(bool withHitParticle) {
    if (withHitParticle) {
        tableHitExplosionParticle->SetActive(true);
    }
    Node& node = crack->GetNode();
    // A random turn makes repeated cracks look different.
    node.SetLocalEuler(node.LocalEuler() + Vec3(0, 0, Random::Range(0.f, 360.f)));
    // Set before the node is shown, so the last frame of an earlier crack does not appear.
    crack->SetSprite(crackSprites.at(0));
    node.SetActive(true);
}

void KnockOutParticles::Reset() {
    chargeParticle->Stop();
    outlineParticle->Stop();
    tableHitExplosionParticle->SetActive(false);
    crack->GetNode().SetActive(false);
}
