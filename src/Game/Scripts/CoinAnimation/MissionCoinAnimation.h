#pragma once

#include "Game/Scripts/CoinAnimation/CoinFlight.h"

namespace engine {
class Image;
}

/// Coins pop up around this node and fly to the money counter.
class MissionCoinAnimation : public CoinFlight {
public:
    MissionCoinAnimation() : CoinFlight(0.1f) {}

    /// Each flight copies these, which stay hidden.
    std::vector<Ref<Image>> coins;
    Ref<Locale> moneyLabel;
    Ref<Node> targetTransform;
    float targetScale = 1.25f;
    float moveDuration = 0.8f;
    float rotationDuration = 0.5f;

    /// Counts from the player's old money to the money.
    void Play(Callback<> onComplete = {});

private:
    Node& Copy(const Image& coin);
    Sequence FlyCoin(Node& coin, float start);
};
