/*
 * Starts the attribution service with the game's configuration and writes the answers it gets as a
 * listener to the service's log. OnCreate has to run before Init, because it sets the instance
 * that Init hands over.
 */
#include "Corvane/Managers/AppsflyerManager.h"

#include "Corvane/Corvane.h"
#include "Platform/Services/Services.h"

namespace KW {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

} // namespace

Task<bool> AppsflyerManager::Init() {
    const GameConfiguration& config = Corvane::Configuration();
    AttributionService& service = Services::Attribution();
    service.SetDebugLogging(IsDebugBuild);
    // The listener is passed only if the configuration asks for conversion data; otherwise it is
    // null.
    service.Initialize(config.appsFlyerDevKey, config.appsFlyerAppID,
                       config.appsFlyerConversion ? _instance.Get() : nullptr, _instance);
    // Switched on before Start, so that the first launch report can already carry the consent
    // data.
    service.EnableConsentDataCollection(true);
    service.Start();
    co_return true;
}

void AppsflyerManager::OnConversionDataSuccess(const std::string& data) {
    Services::Attribution().WriteLog("didReceiveConversionData", data);
}

void AppsflyerManager::OnConversionDataFail(const std::string& error) {
    Services::Attribution().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsflyerManager::OnAppOpenAttribution(const std::string& data) {
    Services::Attribution().WriteLog("onAppOpenAttribution", data);
}

void AppsflyerManager::OnAppOpenAttributionFailure(const std::string& error) {
    Services::Attribution().WriteLog("onAppOpenAttributionFailure", error);
}

} // namespace KW
