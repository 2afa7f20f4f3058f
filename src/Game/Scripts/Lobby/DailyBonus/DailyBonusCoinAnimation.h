#pragma once

#include "Game/Prelude.h"

namespace engine {
class ParticleSystem;
}

/// Makes the bonus button's icon hop now and then.
class DailyBonusCoinAnimation final : public Component {
public:
    /// The icon's anchored y and its height.
    struct Pose {
        float y;
        float height;
    };
    static constexpr Pose Rest{149, 89};

    /// Bounds of the pause between hops.
    float min = 2;
    float max = 5;
    Ref<Node> rect;
    Ref<ParticleSystem> particle;

    void PlayAnimation();

private:
    void OnStart() override { PlayAnimation(); }
    Tween Move(Pose from, Pose to, float duration);

    Sequence _sequence;
};
