#pragma once

#include "Game/Scripts/Lobby/AdBonus/AdBonusButton.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

class ErrorPulse;

/// Plays a video as soon as it opens, claims the reward for it, and closes however that went.
class AdBonusManager final : public DialogBase {
public:
    static constexpr const char* BonusId = AdBonusButton::BonusId;

    Ref<ErrorPulse> errorPanel;
    Ref<Node> loader;

    void ShowRewardedAd();
    void OnAdClosed();
    void OnAdShowFailed();
    Task<> Claim();

private:
    void OnOpen() override;
    void OnClose() override;

    bool _rewarded = false;
};
