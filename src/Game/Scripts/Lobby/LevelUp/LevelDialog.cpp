/*
 * Lets the level bar run first and, after a cancellable wait, either presents the reward or
 * closes. UpdateLevel drives this: a bonus above 0 has its labels, analytics and tweens prepared
 * before the wait, and Play flies the star after it.
 */
#include "Game/Scripts/Lobby/LevelUp/LevelDialog.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/UI/Image.h"

namespace {

/// How long the level bar has the stage to itself.
constexpr float BarTime = 1;
constexpr float BackgroundAlpha = 0.9f;
constexpr float BackgroundFade = 0.2f;
constexpr float StarPop = 0.3f;

} // namespace

void LevelDialog::OnOpen() {
    panel->SetActive(false);
    container->SetActive(true);
    UpdateLevel().Forget();
}

void LevelDialog::OnClose() {
    // Cancelled first, so that UpdateLevel does not go on after its wait to show the panel of a
    // closed dialog.
    CancelToken();
    panel->SetActive(false);
    container->SetActive(false);
    _bgTween.Stop();
    _starTween.Stop();
    _sequence.Stop();
    errorPanel->Hide();
    bgCanvasGroup->SetAlpha(0);
}

Task<> LevelDialog::UpdateLevel() {
    // Read once, so both tests below agree even if the player's data changes during the wait; Play
    // never runs without PrepareReward.
    const std::int64_t bonus = Me::Player.LevelUpBonus;
    if (bonus > 0) {
        PrepareReward(bonus);
    }
    levelLabel->Set(Me::Player.LevelNumber);
    lobbyMeManager->UpdateLevel();

    co_await Delay(BarTime, _cts.Renew());
    if (bonus > 0) {
        Play();
    } else {
        Close();
    }
}

void LevelDialog::PrepareReward(std::int64_t bonus) {
    const Me& me = Me::Player;
    AnalyticEvents::LevelEnd(me.OldLevelNumber);
    AnalyticEvents::LevelStart(me.LevelNumber);
    AnalyticEvents::LevelUp(me.LevelNumber);
    AnalyticEvents::Source(AnalyticEvents::ItemType::GameItem, AnalyticEvents::ItemId::LevelUp,
                           static_cast<double>(bonus));

    // The delay equals the wait in UpdateLevel, so the backdrop fades in as the panel appears.
    // Change the two together.
    _bgTween = Tween::Alpha(bgCanvasGroup, BackgroundAlpha, {.duration = BackgroundFade, .delay = BarTime}).From(0);
    // The tween's value is ignored: it serves as a clock that calls UpdateFrame until OnClose
    // stops it.
    _starTween =
        Tween::Value(this, 0, 1, {.duration = 1, .cycles = Endless}, [this](double) { starAnimator->UpdateFrame(); });

    _boostedBonus = Claims::Boosted(bonus, me.LevelUpBonusPercent);
    adMoneyLabel->Set(_boostedBonus);
    moneyLabel->Set(bonus);
}

void LevelDialog::Play() {
    panel->SetActive(true);
    // An earlier flight is brought to its end before the star is placed anew, or both would move
    // it.
    _sequence.Complete();

    Node& star = starAnimator->GetNode();
    // The animator needs at least one control point and one frame, since front() of an empty list
    // is undefined.
    star.SetLocalScale(0).SetPosition(starAnimator->controlPoints.front()->Position());
    starAnimator->spriteRenderer->sprite = starAnimator->frames.front();

    // A reference into the animator, so the delay set here also holds for AnimateAlongRoute. By
    // default the pop ends at 0.3 s and the growth starts at 0.35 s, so the two scale tweens do
    // not overlap.
    TweenSettings& route = starAnimator->animSettings.settings;
    route.delay = moveDelay;
    _sequence = Sequence::Create(this)
                    .Chain(Tween::Scale(star, initialScale, {StarPop, Ease::OutBack}))
                    .Group(starAnimator->AnimateAlongRoute())
                    .Group(Tween::Scale(star, targetScale, {route.duration, Ease::Linear, moveDelay}));
}

void LevelDialog::SendClaim(const std::optional<std::string>& adZoneId) {
    // PrepareReward has already reported the plain bonus, so only a claim with an ad adds a
    // report.
    if (adZoneId) {
        AnalyticEvents::Source(AnalyticEvents::ItemType::Ad, AnalyticEvents::ItemId::LevelUp, _boostedBonus);
    }
    GameNetwork::SendPlayerEvent("ClaimLevelBonus", adZoneId);
}
