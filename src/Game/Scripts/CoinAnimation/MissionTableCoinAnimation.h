#pragma once

#include "Game/Scripts/CoinAnimation/CoinFlight.h"

namespace engine {
class Image;
}

/// A ring of coins bursts from this node and vanishes: for a reward where no counter is in sight.
class MissionTableCoinAnimation : public CoinFlight {
public:
    MissionTableCoinAnimation() : CoinFlight(0.1f) {}

    std::vector<Ref<Image>> coins;
    float targetScale = 0.9f;
    float moveDuration = 0.8f;
    float rotationDuration = 0.5f;
    float spreadRadius = 100;

    /// Without coins, `onComplete` is never called.
    void Play(Callback<> onComplete = {});

private:
    Sequence FlyCoin(size_t index, float start);
};
