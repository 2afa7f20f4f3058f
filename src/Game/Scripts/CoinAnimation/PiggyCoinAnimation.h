#pragma once

#include "Game/Scripts/CoinAnimation/CoinFlight.h"
#include "Platform/Core/Curve.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine
class BezierSpriteAnimator;

/// Coins fly from the piggy bank, in the interface, to the player's seat, in the world.
class PiggyCoinAnimation : public CoinFlight {
public:
    PiggyCoinAnimation() : CoinFlight(0.1f) {}

    Ref<Node> playerSeat;
    /// The parent of `targetTransform`.
    Ref<Node> canvas;
    Ref<Camera> cam;
    std::vector<Ref<BezierSpriteAnimator>> coinAnimators;
    /// The last point of the coins' routes.
    Ref<Node> targetTransform;
    /// How far a coin has shrunk, and how opaque it is, over its flight.
    Curve scaleCurve;
    Curve fadeCurve;
    Ref<ParticleSystem> coinParticle;

    /// `onStart` is called as each coin sets off.
    Sequence Play(Callback<> onStart);
    void SetTargetPoint();

private:
    void OnCreate() override { SetTargetPoint(); }

    Sequence _coinAnimationSequence;
};
