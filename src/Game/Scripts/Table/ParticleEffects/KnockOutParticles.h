#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// The effects of a knock-out: the charge around a rising gin card, and what the slam does to the table.
class KnockOutParticles : public Component {
public:
    Ref<Node> tableHitExplosionParticle;
    Ref<SpriteRenderer> crack;
    /// The progress through the frames.
    Curve crackEase;
    /// From the first frame to the last; at least two.
    std::vector<Sprite> crackSprites;
    Ref<ParticleSystem> chargeParticle;
    /// It turns with the card.
    Ref<ParticleSystem> outlineParticle;

    /// The charge swells to its full rate.
    Sequence PlayRiseParticles(float duration, Node& card);
    /// The crack spreads and darkens, and stays until `Reset`.
    Sequence PlayHitEffects(float duration, bool withHitParticle);
    void Reset();

private:
    void BeginHit(bool withHitParticle);
};
