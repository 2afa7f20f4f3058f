/*
 * Runs in two stages: the chest opens for the length of its clip, then the coins fly and the label
 * counts. _animationSequence times the first stage and _sequence the second; both belong to the
 * component and are replaced by each run. Finish takes everything down again. It is reached from
 * the end of the coins or from a watcher that waits until neither sequence is alive.
 */
#include "Game/Scripts/CoinAnimation/PurchaseCoinAnimation.h"

#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float BackgroundFade = 0.2f;

} // namespace

void PurchaseCoinAnimation::Play(std::string_view reason, int64_t targetDebugMoney, Callback<> onComplete) {
    const bool purchased = reason == "purchase";
    purchaseText->SetActive(purchased);
    bonusText->SetActive(!purchased);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().chest);

    _onComplete = std::move(onComplete);
    earnedMoneyLabel->Set(Me::Player.Money - Me::Player.OldMoney);
    _oldMoney = Me::Player.OldMoney;
    // A target of 0 or below selects the player's real money.
    _targetMoney = targetDebugMoney >= 1 ? targetDebugMoney : Me::Player.Money;

    // Before the background comes up, because the end of an earlier run takes it down.
    _sequence.Complete();
    SetBackground(true);
    chest->SetActive(true);
    BagCoinAnimationBg->SetAlpha(1);

    _animationSequence.Complete();
    _animationSequence = Sequence::Create(this).ChainDelay(animationClipLength).OnComplete([this] {
        // The node may have been hidden while the chest opened; then no coins are made and the
        // callback is dropped.
        if (GetNode().ActiveInHierarchy()) {
            ReleaseCoins();
        } else {
            _onComplete = nullptr;
        }
    });
    FinishIfInterrupted().Forget();
}

void PurchaseCoinAnimation::ReleaseCoins() {
    AudioManager::PlaySoundEffect(AudioManager::Sounds().purchaseCoinAnimation);
    const auto count = static_cast<size_t>(totalChips);
    // Filled in by the lambda, which Fly runs for each coin before it returns. CountUp below needs
    // it as the landing time of the first coin, so it must stay after Fly.
    float routeDuration = 0;
    _sequence = Fly(count, [&](size_t, float start) {
        BezierSpriteAnimator& coin = Instantiate(coinAnimator, GetNode());
        routeDuration = coin.animSettings.settings.duration;
        return FlyCoin(coin, start);
    });
    _sequence.Group(CountUp(moneyLabel, _oldMoney, _targetMoney, count, routeDuration));
    _sequence.OnComplete([this] { Finish(); });
}

Sequence PurchaseCoinAnimation::FlyCoin(BezierSpriteAnimator& coin, float start) {
    Node& node = coin.GetNode();
    // The template's own scale, read before a tween changes it. With a route of 0.8 seconds the
    // coin grows to `targetScale` times this in 0.4, is back at 0.8, and then shrinks to nothing.
    const Vec3 scale = node.LocalScale();
    const float route = coin.animSettings.settings.duration;
    coin.animSettings.settings.delay = start;
    const Sequence flight =
        Sequence::Create(node)
            .Group(Tween::Tint(coin.spriteRenderer, Color::White, {.duration = scaleOutDuration, .delay = start}))
            .Group(coin.AnimateAlongRoute())
            .Group(Tween::Scale(node, scale * targetScale, {route / 2, Ease::Linear, start}))
            .Group(Tween::Scale(node, scale, {route / 2, Ease::Linear, start + route / 2}))
            .Group(Tween::Scale(node, 0, {scaleOutDuration, scaleOutEase, start + route}));
    DestroyAfter(node, flight).Forget();
    return flight;
}

/// The effect may be hidden, or its tweens stopped; the screen must not stay blocked then.
Task<> PurchaseCoinAnimation::FinishIfInterrupted() {
    co_await WaitUntil([this] { return !_animationSequence.IsAlive() && !_sequence.IsAlive(); });
    // The flag doubles as a mark that the run is still open: a normal end has already cleared it
    // through Finish, which must not run twice.
    if (bgCanvasGroup->blocksPointer) {
        Finish();
    }
}

void PurchaseCoinAnimation::Finish() {
    chest->SetActive(false);
    BagCoinAnimationBg->SetAlpha(0);
    SetBackground(false);
    // The member is emptied before the call, so a callback that starts another run can store a new
    // one.
    std::exchange(_onComplete, nullptr)();
}

void PurchaseCoinAnimation::SetBackground(bool shown) {
    // An earlier fade would otherwise go on working against the new one. Input is blocked or freed
    // at once, while the picture takes BackgroundFade seconds.
    _bgTween.Stop();
    bgCanvasGroup->blocksPointer = shown;
    _bgTween = Tween::Alpha(bgCanvasGroup, shown ? 1 : 0, {BackgroundFade});
}
