/*
 * Flies throwaway copies of the template coins to a target, while a label counts from the old
 * money to the new. Play builds all copies at once, and each waits at zero scale for its own
 * start. A detached task destroys each copy when its flight ends, so the templates can serve
 * again.
 */
#include "Game/Scripts/CoinAnimation/MissionCoinAnimation.h"

#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/Me.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float CoinScale = 0.9f;
constexpr float ScaleDuration = 0.3f;
// Seconds after a coin has begun to grow.
constexpr float TakeOff = 0.5f;
constexpr float Swell = 1;
// Equals TakeOff plus the default moveDuration, 0.5 + 0.8. The shrinking and the counter are timed
// by it, so a new moveDuration needs a new value here.
constexpr float Landing = 1.3f;

} // namespace

void MissionCoinAnimation::Play(Callback<> onComplete) {
    Fly(coins.size(), [this](size_t index, float start) { return FlyCoin(Copy(*coins[index]), start); })
        .Group(CountUp(moneyLabel, Me::Player.OldMoney, Me::Player.Money, coins.size(), Landing))
        .OnComplete(std::move(onComplete));
}

Node& MissionCoinAnimation::Copy(const Image& coin) {
    const Node& original = coin.GetNode();
    Node& copy = GetNode().AddChild("FlyingCoin");
    copy.CenterAt(Anchor::Center, original.AnchoredPosition(), original.Size());
    copy.SetLocalRotation(original.LocalRotation()).SetLocalScale(0);
    copy.Add<Image>(coin.sprite, coin.Tint());
    return copy;
}

Sequence MissionCoinAnimation::FlyCoin(Node& coin, float start) {
    const Tween move =
        Tween::Position(coin, targetTransform->Position(), {moveDuration, Ease::InBack, start + TakeOff});
    // The three scale tweens act on the same node and must not overlap: they run from 0 to 0.3, 1
    // to 1.3 and 1.3 to 1.6 seconds after `start`.
    const Sequence flight =
        Sequence::Create(coin)
            .Group(Tween::Scale(coin, CoinScale, {ScaleDuration, Ease::OutBack, start}))
            .Group(move.OnComplete([] { AudioManager::PlaySoundEffect(AudioManager::Sounds().singleCoinEffect); }))
            .Group(Tween::Rotation(coin, NoRotation, {rotationDuration, Ease::InOutBounce, start + TakeOff}))
            .Group(Tween::Scale(coin, targetScale * CoinScale, {ScaleDuration, Ease::OutBack, start + Swell}))
            .Group(Tween::Scale(coin, 0, {ScaleDuration, Ease::OutBack, start + Landing}));
    DestroyAfter(coin, flight).Forget();
    return flight;
}
