#pragma once

#include <cstdint>
#include <vector>

#include "Game/Scripts/Claims/RewardDialog.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusButton.h"

namespace engine {
class CanvasGroup;
}

class DailyBonusItem;
class Locale;

/// The time bonus's dialog: the ladder of days, and the claim of the one that is due.
class DailyBonusManager final : public RewardDialog {
public:
    static constexpr const char* BonusId = DailyBonusButton::BonusId;

    DailyBonusManager() : RewardDialog("dailybonus") {}

    std::vector<Ref<DailyBonusItem>> bonusItems;
    Ref<Locale> adMoneyLabel;
    /// The guide, who joins the dialog during the tutorial.
    Ref<Node> girl;
    Ref<CanvasGroup> girlFadeTransform;
    /// The claim made during the tutorial was paid, and the tutorial takes over again.
    Event<> onReturnToTutorial;
    /// The player closed it during the tutorial without a claim, and so the tutorial too.
    Event<> onLeaveTutorial;

    void Refresh();

    // During the tutorial it is shown without counting as open, so the lobby's flow waits for the tutorial alone.
    void OnOpenWithTutorial();
    void OnCloseWithTutorial();
    /// For the close button, which also closes the tutorial that shows the dialog, if one does.
    void LeaveTutorial();

private:
    void OnStart() override { Refresh(); }
    void OnOpen() override;
    void OnClose() override;
    void SendClaim(const std::optional<std::string>& adZoneId) override;
    void OnClaimConfirmed(const Claims::MoneyWatch& watch) override;

    std::int64_t _currentBonusReward = 0;
    double _currentBonusRewardMultiplied = 0;
    Tween _girlAnimation;
};
