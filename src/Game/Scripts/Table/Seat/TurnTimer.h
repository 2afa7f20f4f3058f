#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// The bar that shrinks and reddens while a sitter thinks.
class TurnTimer : public Component {
public:
    /// The bar runs out this many seconds before the turn does.
    static constexpr float OffsetForTurnTimer = 0.5f;

    /// From 1, full, to 0.
    Gradient fillGradient;
    Ref<SpriteRenderer> fillSpriteRenderer;
    Ref<SpriteRenderer> glowSpriteRenderer;
    /// Rides the end of the bar.
    Ref<Node> particleParent;
    std::vector<Ref<ParticleSystem>> particles;
    float fillMinWidth = 0.4f;
    float particleTransformOffset = 0.1095f;

    /// The bar starts full, however little of the turn is left.
    Sequence Run(float duration, float totalDuration);
    void Stop();

private:
    void OnCreate() override;
    void Paint(float fullness);

    Vec2 _fillInitialSize{0};
    Vec3 _particleTransformInitialPosition{0};
    Sequence _sequence;
    Sequence _glowSpriteSequence;
};
