/*
 * Throws the coins outwards from the node's centre into a ring, then shrinks them away. The coins
 * are the scene's own and not copies, so each flight first puts them back at the centre with zero
 * scale.
 */
#include "Game/Scripts/CoinAnimation/MissionTableCoinAnimation.h"

#include <cmath>

#include "Platform/Core/Random.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float ScaleDuration = 0.3f;
constexpr float LargestTilt = 15;
// Seconds after a coin has begun to grow.
constexpr float TakeOff = 0.3f;
constexpr float Vanishing = 0.7f;

} // namespace

void MissionTableCoinAnimation::Play(Callback<> onComplete) {
    if (coins.empty()) {
        return;
    }
    const Sequence burst = Fly(coins.size(), [this](size_t index, float start) { return FlyCoin(index, start); });
    // The check for an empty list must come first: `size() - 1` would wrap around at zero.
    const float lastStart = delayBetweenChips * static_cast<float>(coins.size() - 1);
    // Called when the last coin has shrunk to nothing. With 8 coins that is 0.7 + 0.7 + 0.3 = 1.7
    // seconds.
    burst.InsertCallback(lastStart + Vanishing + ScaleDuration, std::move(onComplete));
}

Sequence MissionTableCoinAnimation::FlyCoin(size_t index, float start) {
    Node& coin = coins[index]->GetNode();
    coin.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation).SetLocalScale(0);
    // Spaces the coins evenly: four of them go to 0, 90, 180 and 270 degrees.
    const float angle = glm::radians(360.0f) * static_cast<float>(index) / static_cast<float>(coins.size());
    const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * spreadRadius;
    const Vec3 tilt{0, 0, Random::Range(-LargestTilt, LargestTilt)};
    return Sequence::Create(coin)
        .Group(Tween::Scale(coin, targetScale, {ScaleDuration, Ease::OutBack, start}))
        .Group(Tween::AnchoredPosition(coin, place, {moveDuration, Ease::OutQuad, start + TakeOff}))
        .Group(Tween::LocalEuler(coin, tilt, {rotationDuration, Ease::InOutBounce, start + TakeOff}))
        .Group(Tween::Scale(coin, 0, {ScaleDuration, Ease::OutQuad, start + Vanishing}));
}
