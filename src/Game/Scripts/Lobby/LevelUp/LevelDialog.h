#pragma once

#include <cstdint>

#include "Game/Scripts/Claims/RewardDialog.h"

namespace engine {
class CanvasGroup;
}

class BezierSpriteAnimator;
class LobbyMeManager;
class Locale;

/// Lets the player's level bar run up to what was gained at the table. With a level-up reward it goes on to present
/// the new level and the reward; without one it shows nothing of its own and closes again.
class LevelDialog final : public RewardDialog {
public:
    LevelDialog() : RewardDialog("levelup") {}

    Ref<CanvasGroup> bgCanvasGroup;
    Ref<LobbyMeManager> lobbyMeManager;
    Ref<Locale> moneyLabel;
    Ref<Locale> adMoneyLabel;
    Ref<Locale> levelLabel;
    Ref<BezierSpriteAnimator> starAnimator;
    Ref<Node> panel;

    /// The star appears at `initialScale`, sets off after `moveDelay` and lands at `targetScale`.
    float moveDelay = 0.35f;
    float initialScale = 0.4f;
    float targetScale = 1.6f;

    /// Shows the panel and flies the star into it.
    void Play();
    void CancelToken() { _cts.Cancel(); }

private:
    void OnOpen() override;
    void OnClose() override;
    void SendClaim(const std::optional<std::string>& adZoneId) override;

    Task<> UpdateLevel();
    void PrepareReward(std::int64_t bonus);

    double _boostedBonus = 0;
    Sequence _sequence;
    Tween _bgTween;
    Tween _starTween;
    CancellationSource _cts;
};
