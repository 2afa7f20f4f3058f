/*
 * Drives the turn bar from a single fullness value that falls from 1 to 0, from which width,
 * colour and the place of the particles follow. A second, endless sequence makes the glow breathe
 * beside it. Both are stopped before a new run and when the bar is hidden.
 */
#include "Game/Scripts/Table/Seat/TurnTimer.h"

namespace {

constexpr float GlowLarge = 1.34f;
constexpr float GlowSmall = 1.27f;
constexpr float GlowBreath = 1;

} // namespace

void TurnTimer::OnCreate() {
    // The full width and the particles' place at a full bar are read once here, as painting
    // overwrites both.
    _fillInitialSize = fillSpriteRenderer->Size();
    _particleTransformInitialPosition = particleParent->LocalPosition();
}

Sequence TurnTimer::Run(float duration, float /*totalDuration*/) {
    _sequence.Stop();
    _glowSpriteSequence.Stop();
    GetNode().SetActive(true);
    for (const auto& effect : particles) {
        effect->Clear();
    }
    Paint(1);

    Node& glow = glowSpriteRenderer->GetNode().SetLocalScale(GlowLarge);
    _glowSpriteSequence = Sequence::Create(this, Endless, CycleMode::Rewind)
                              .Chain(Tween::Scale(glow, GlowSmall, {GlowBreath, Ease::Linear}));
    // A turn of 10 seconds empties the bar after 9.5.
    _sequence = Sequence::Create(this).Chain(Tween::Value(this, 1, 0, {duration - OffsetForTurnTimer, Ease::Linear},
                                                          [this](double left) { Paint(static_cast<float>(left)); }));
    return _sequence;
}

void TurnTimer::Stop() {
    _glowSpriteSequence.Stop();
    _sequence.Stop();
    GetNode().SetActive(false);
}

// With a minimum width of 0.4 and a full width of 2.4, a fullness of 0.5 gives 1.4. The height
// stays as it was.
void TurnTimer::Paint(float fullness) {
    const Color color = fillGradient.Evaluate(fullness);
    fillSpriteRenderer->SetSize({Lerp(fillMinWidth, _fillInitialSize.x, fullness), _fillInitialSize.y});
    fillSpriteRenderer->SetTint(color);
    glowSpriteRenderer->SetTint(color);

    Vec3 end = _particleTransformInitialPosition;
    // The particles go from their original place at a full bar to the minimum width less the
    // offset at an empty one, by default 0.2905.
    end.x = Lerp(fillMinWidth - particleTransformOffset, end.x, fullness);
    particleParent->SetLocalPosition(end);
}
