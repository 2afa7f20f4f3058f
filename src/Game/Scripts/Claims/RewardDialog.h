#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class Button;
}
class ErrorPulse;
namespace Claims {
class MoneyWatch;
}

/// A dialog whose reward is claimed plain, or boosted by watching a video. It stays open until the chips arrive.
class RewardDialog : public DialogBase {
public:
    Ref<ErrorPulse> errorPanel;
    Ref<Node> loader;
    /// The plain and the video claim.
    std::vector<Ref<Button>> claimButtons;

    void Claim();
    void ShowRewardedAd();

protected:
    /// `adSource` names the dialog to analytics.
    explicit RewardDialog(std::string adSource) : _adSource(std::move(adSource)) {}

    /// `adZoneId` is set when a video was watched.
    virtual void SendClaim(const std::optional<std::string>& adZoneId) = 0;
    virtual void OnClaimConfirmed(const Claims::MoneyWatch& watch);
    /// Offers the claims only while there is something to claim.
    void OfferClaims(bool due);

private:
    Task<> ClaimWith(std::optional<std::string> adZoneId);
    Task<> OnAdClosed();
    Task<> OnAdShowFailed();

    std::string _adSource;
    bool _rewarded = false;
};
