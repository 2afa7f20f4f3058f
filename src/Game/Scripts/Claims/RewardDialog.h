#pragma once

#include <optional>
#include <string>

#include "Game/Scripts/StateMachine/DialogBase.h"

class ErrorPulse;
namespace Claims {
class MoneyWatch;
}

/// A dialog whose reward is claimed plain, or boosted by watching a video. It stays open until the chips arrive.
class RewardDialog : public DialogBase {
public:
    Ref<ErrorPulse> errorPanel;
    Ref<Node> loader;

    void Claim();
    void ShowRewardedAd();

protected:
    /// `adSource` names the dialog to analytics.
    explicit RewardDialog(std::string adSource) : _adSource(std::move(adSource)) {}

    /// `adZoneId` is set when a video was watched.
    virtual void SendClaim(const std::optional<std::string>& adZoneId) = 0;
    virtual void OnClaimConfirmed(const Claims::MoneyWatch& watch);

private:
    Task<> ClaimWith(std::optional<std::string> adZoneId);
    Task<> OnAdClosed();
    Task<> OnAdShowFailed();

    std::string _adSource;
    bool _rewarded = false;
};
