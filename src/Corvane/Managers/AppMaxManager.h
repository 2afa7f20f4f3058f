#pragma once

#include <optional>
#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace KW {

/// Keeps one rewarded video loaded, and shows it.
class AppMaxManager : public Object {
public:
    Callback<bool> OnRewardedVideoAvailability;

    /// Starts the ad network, and loads the first video when that succeeds.
    Task<bool> Init();
    /// The callbacks replace those of the show before.
    void ShowRewardedAd(Callback<> onAdClosed, Callback<> onAdOpened, Callback<const std::string&> onAdShowFailed,
                        Callback<int> onAdRewarded, const std::optional<std::string>& placementName);
    void LoadRewardedAd();
    void ShowDebugger();
    void OnApplicationPause(bool) {}

private:
    void Subscribe();
    void OnLoaded();
    Task<> OnLoadFailed();
    void OnDisplayFailed(const std::string& error);
    void OnHidden();

    std::string _rwAdUnit;
    int _retryAttempt = 0;
    Callback<> _onAdClosed;
    Callback<> _onAdOpened;
    Callback<const std::string&> _onAdShowFailed;
    Callback<int> _onAdRewarded;
};

} // namespace KW
