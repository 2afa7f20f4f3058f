#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace engine {

/// An ad that was shown, and what it earned in dollars.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;
};

/// Rewarded videos. A video that is watched to its end raises `onRewarded` before `onHidden`.
class AdService {
public:
    virtual ~AdService() = default;

    Event<> onLoaded;
    Event<> onLoadFailed;
    Event<> onDisplayed;
    Event<const std::string&> onDisplayFailed;
    Event<const AdInfo&> onRevenuePaid;
    Event<int> onRewarded;
    Event<> onHidden;

    virtual Task<bool> Initialize(std::string sdkKey, std::string userId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::optional<std::string>& placement) = 0;
    virtual void ShowDebugger() = 0;
};

struct ConsentRequest {
    enum class Geography { Actual, EuropeanEconomicArea };

    bool underAgeOfConsent = false;
    Geography debugGeography = Geography::Actual;
};

/// The player's consent to advertising.
class ConsentService {
public:
    /// The message of a step that failed.
    using Error = std::optional<std::string>;

    virtual ~ConsentService() = default;

    virtual Task<Error> Update(ConsentRequest request) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual Task<Error> ShowFormIfRequired() = 0;
    virtual void Reset() = 0;
};

} // namespace engine
