#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Corvane/Managers/AppMaxManager.h"
#include "Corvane/Managers/ServiceManager.h"

namespace KW {

/// Rewarded videos behind the consent form. How often one is offered is the lobby's business.
class AdsManager : public ServiceManager<AdsManager> {
public:
    static inline Callback<bool> OnRewardedVideoAvailability;

    AdsManager() { _instance = this; }

    static Task<bool> Init();
    static bool IsRewardedVideoAvailable() { return _instance && _instance->_isRewardedVideoAvailable; }

    /// The caller hears either of a failure, or opened, rewarded (if it was watched to its end) and closed.
    /// The callbacks are kept until the next show, so give them an owner. `adSource` is for analytics.
    static void ShowRewardedAd(Callback<> onAdClosed, Callback<> onAdOpened,
                               Callback<const std::string&> onAdShowFailed, Callback<int> onAdRewarded,
                               std::optional<std::string> placementName, std::string adSource);

    /// Switched off: players never see the mediation debugger.
    static void ShowAppMaxDebugger() {}
    void OnApplicationPause(bool) {}

private:
    std::unique_ptr<AppMaxManager> _appMax;
    bool _isRewardedVideoAvailable = false;
};

} // namespace KW
