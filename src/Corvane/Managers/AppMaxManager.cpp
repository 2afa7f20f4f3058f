/*
 * Keeps a cycle of loading and showing going for one rewarded ad unit. Init subscribes before the
 * first load, so that its result is not missed. ShowRewardedAd stores the caller's callbacks for
 * the service's events to run. A closed video or a failed display starts the next load, and a
 * failed load is tried again after a wait.
 */
#include "Corvane/Managers/AppMaxManager.h"

#include <algorithm>

#include "Corvane/Corvane.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/R.h"
#include "Platform/Services/Services.h"

namespace KW {
namespace {

/// The wait before the next load doubles this often, up to 64 seconds.
constexpr int MaxRetryExponent = 6;

} // namespace

Task<bool> AppMaxManager::Init() {
    const GameConfiguration& config = Corvane::Configuration();
    _rwAdUnit = config.rwAdUnitId;
    const bool initialized = co_await Services::Ads().Initialize(config.appMaxSdkKey, R::DeviceKey());
    if (initialized) {
        Subscribe();
        LoadRewardedAd();
    }
    co_return initialized;
}

void AppMaxManager::ShowRewardedAd(Callback<> onAdClosed, Callback<> onAdOpened,
                                   Callback<const std::string&> onAdShowFailed, Callback<int> onAdRewarded,
                                   const std::optional<std::string>& placementName) {
    // Stored before the readiness check, because the branch for a missing video already calls the
    // new failure callback.
    _onAdClosed = std::move(onAdClosed);
    _onAdOpened = std::move(onAdOpened);
    _onAdShowFailed = std::move(onAdShowFailed);
    _onAdRewarded = std::move(onAdRewarded);
    if (Services::Ads().IsReady(_rwAdUnit)) {
        Services::Ads().Show(_rwAdUnit, placementName);
    } else {
        _onAdShowFailed("Rewarded video not available");
    }
}

void AppMaxManager::LoadRewardedAd() {
    Services::Ads().Load(_rwAdUnit);
}

void AppMaxManager::ShowDebugger() {
    if (Services::Ads().IsInitialized()) {
        Services::Ads().ShowDebugger();
    }
}

void AppMaxManager::Subscribe() {
    AdService& ads = Services::Ads();
    ads.onLoaded.Add(this, &AppMaxManager::OnLoaded);
    ads.onLoadFailed.Add(this, &AppMaxManager::OnLoadFailed);
    ads.onDisplayed.Add(this, [this] { _onAdOpened(); });
    ads.onRevenuePaid.Add(this, &AnalyticEvents::AdImpression);
    ads.onHidden.Add(this, &AppMaxManager::OnHidden);
    ads.onDisplayFailed.Add(this, &AppMaxManager::OnDisplayFailed);
    ads.onRewarded.Add(this, [this](int amount) { _onAdRewarded(amount); });
}

void AppMaxManager::OnLoaded() {
    OnRewardedVideoAvailability(true);
    _retryAttempt = 0;
}

Task<> AppMaxManager::OnLoadFailed() {
    OnRewardedVideoAvailability(false);
    ++_retryAttempt;
    // The attempt is counted first, so the waits are 2 seconds, then 4, and 64 from the sixth
    // failure on. The cap also keeps the shift within an int. A successful load sets the count
    // back to 0.
    co_await Delay(1 << std::min(_retryAttempt, MaxRetryExponent));
    LoadRewardedAd();
}

void AppMaxManager::OnDisplayFailed(const std::string& error) {
    LoadRewardedAd();
    _onAdShowFailed(error);
}

void AppMaxManager::OnHidden() {
    _onAdClosed();
    LoadRewardedAd();
}

} // namespace KW
