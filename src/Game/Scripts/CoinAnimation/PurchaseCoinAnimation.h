#pragma once

#include "Game/Scripts/CoinAnimation/CoinFlight.h"

namespace engine {
class CanvasGroup;
}
class BezierSpriteAnimator;

/// A chest opens over the dimmed screen, and its coins fly to the money counter.
class PurchaseCoinAnimation : public CoinFlight {
public:
    PurchaseCoinAnimation() : CoinFlight(0.15f) {}

    /// Dims the screen and blocks input.
    Ref<CanvasGroup> bgCanvasGroup;
    /// Behind the chest.
    Ref<CanvasGroup> BagCoinAnimationBg;
    /// A coin's scale factor in the middle of its flight.
    float targetScale = 1.25f;
    float scaleOutDuration = 0.1f;
    Ease scaleOutEase = Ease::InBack;
    int totalChips = 10;
    /// A coin with its route, whose duration paces the effect.
    Template<BezierSpriteAnimator> coinAnimator;
    Ref<Locale> earnedMoneyLabel;
    Ref<Locale> moneyLabel;
    /// Opens by itself whenever it is shown, in `animationClipLength` seconds.
    Ref<Node> chest;
    float animationClipLength = 1;
    Ref<Node> purchaseText;
    Ref<Node> bonusText;

    /// Counts from the player's old money to `targetDebugMoney` or, when that is 0, to the money.
    /// `onComplete` is not called when the effect is hidden before its chest has opened.
    void Play(std::string_view reason, int64_t targetDebugMoney, Callback<> onComplete);
    bool IsPlaying() const override { return _animationSequence.IsAlive() || CoinFlight::IsPlaying(); }

private:
    void ReleaseCoins();
    Sequence FlyCoin(BezierSpriteAnimator& coin, float start);
    Task<> FinishIfInterrupted();
    void Finish();
    void SetBackground(bool shown);

    Sequence _sequence;
    Sequence _animationSequence;
    Tween _bgTween;
    int64_t _targetMoney = 0;
    int64_t _oldMoney = 0;
    Callback<> _onComplete;
};
