/*
 * Brings rewarded videos to the game: a show request is reported as a click, waits for the consent
 * step, and then either fails with a message or reaches the AppMax manager. Init creates that
 * manager, so a show before it ends in the failure callback.
 */
#include "Corvane/Managers/AdsManager.h"

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/GDPRManager.h"

namespace KW {
namespace {

constexpr const char* NetworkName = "AppMax";

} // namespace

Task<bool> AdsManager::Init() {
    // The manager of a failed start goes away with its subscriptions, so no event is ever reported twice.
    _instance->_appMax = std::make_unique<AppMaxManager>();
    // Set before the manager starts, because its first load may report a result and would then
    // find no handler.
    _instance->_appMax->OnRewardedVideoAvailability = [](bool available) {
        _instance->_isRewardedVideoAvailable = available;
        OnRewardedVideoAvailability(available);
    };
    return _instance->_appMax->Init();
}

void AdsManager::ShowRewardedAd(Callback<> onAdClosed, Callback<> onAdOpened,
                                Callback<const std::string&> onAdShowFailed, Callback<int> onAdRewarded,
                                std::optional<std::string> placementName, std::string adSource) {
    AnalyticEvents::AdEvent(AnalyticEvents::AdClicked, NetworkName, adSource);
    // Captures copies, since the answer may come after this call has returned.
    GDPRManager::Gather([=](const std::optional<std::string>& error) {
        if (error) {
            onAdShowFailed(*error);
            AnalyticEvents::AdEvent(AnalyticEvents::AdFailedToShow, NetworkName, adSource, *error);
        } else if (!_instance->_appMax) {
            onAdShowFailed("AppMax is not initialized");
        } else {
            _instance->_appMax->ShowRewardedAd(onAdClosed, onAdOpened, onAdShowFailed, onAdRewarded, placementName);
            AnalyticEvents::AdEvent(AnalyticEvents::AdShown, NetworkName, adSource);
        }
    });
}

} // namespace KW
