#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/ParticleSystem.h"

/// Banners that slide in, sparkle, and slide out again.
class TurnUpdates : public Component {
public:
    /// How long a banner rests.
    float animationDelay = 1;
    TweenRange<Vec3> moveInSettings;
    TweenRange<Vec3> moveOutSettings;
    Ref<Node> youStart;
    Ref<ParticleSystem> youStartParticle;
    Ref<Node> opponentPassed;
    Ref<ParticleSystem> opponentPassedParticle;

    Sequence PLayYouStart() { return Play(youStart, youStartParticle); }
    Sequence PLayOpponentPassed() { return Play(opponentPassed, opponentPassedParticle); }

private:
    Sequence Play(Ref<Node> banner, Ref<ParticleSystem> particle);
};
