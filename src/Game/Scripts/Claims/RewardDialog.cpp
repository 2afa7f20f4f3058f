/*
 * Runs a claim from the button press to the arrival of the chips. Both routes end in ClaimWith,
 * which sends the request and waits for the balance to move; the video route gets there only if
 * the reward callback has set `_rewarded` by the frame after the close.
 */
#include "Game/Scripts/Claims/RewardDialog.h"

#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/UI/Button.h"

void RewardDialog::Claim() {
    loader->SetActive(true);
    ClaimWith(std::nullopt).Forget();
}

void RewardDialog::ShowRewardedAd() {
    loader->SetActive(true);
    // Cleared for each showing, so a reward from an earlier video cannot count for this one.
    _rewarded = false;
    AdsManager::ShowRewardedAd({this, [this] { OnAdClosed().Forget(); }}, {},
                               {this, [this](auto) { OnAdShowFailed().Forget(); }},
                               {this, [this](auto) { _rewarded = true; }}, std::nullopt, _adSource);
}

void RewardDialog::OfferClaims(bool due) {
    for (const Ref<Button>& button : claimButtons) {
        button->SetInteractable(due);
    }
}

void RewardDialog::OnClaimConfirmed(const Claims::MoneyWatch& watch) {
    Claims::Settle(this, watch);
}

Task<> RewardDialog::ClaimWith(std::optional<std::string> adZoneId) {
    // Must come before SendClaim: it records the balance that the change is measured against.
    Claims::MoneyWatch watch;
    SendClaim(adZoneId);
    const bool confirmed = co_await watch.Changed();
    if (confirmed) {
        OnClaimConfirmed(watch);
    }
    loader->SetActive(false);
    if (!confirmed) {
        // A claim that the server pays late is counted up by the panel, and leaves the dialog nothing to offer.
        watch.Stop();
        // This wait has no timeout; it ends when the balance moves or the dialog closes. As the
        // watch is stopped, settling then closes the dialog but leaves the shown balance's
        // starting point alone.
        co_await WaitUntil([before = watch.Before(), this] { return Me::Player.Money != before || !IsOpen; });
        if (IsOpen) {
            OnClaimConfirmed(watch);
        }
    }
}

Task<> RewardDialog::OnAdClosed() {
    // An ad network may report the reward just after the close.
    co_await NextFrame();
    if (_rewarded) {
        co_await ClaimWith(Claims::AdZone);
    } else {
        loader->SetActive(false);
    }
}

Task<> RewardDialog::OnAdShowFailed() {
    co_await NextFrame();
    errorPanel->Play(Claims::ErrorHold);
    loader->SetActive(false);
}
