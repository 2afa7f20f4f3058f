#pragma once

#include "Platform/Services/Ads.h"
#include "Platform/Services/StandIns/StandIn.h"

namespace engine {

/// Plays a countdown in place of a video. `Cancel` closes it before its end.
class AdStandIn : public StandIn, public AdService {
public:
    static constexpr double VideoSeconds = 5;
    static constexpr int RewardAmount = 1;

    /// Dollars that a showing claims to have earned.
    double revenue = 0.01;

    Task<bool> Initialize(std::string sdkKey, std::string userId) override;
    bool IsInitialized() const override { return _initialized; }
    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override { return _loadedUnit == adUnitId; }
    void Show(const std::string& adUnitId, const std::optional<std::string>& placement) override;
    void ShowDebugger() override;

private:
    Task<> Fill(std::string adUnitId);
    Task<> Play(std::string adUnitId);

    bool _initialized = false;
    std::optional<std::string> _loadedUnit;
};

/// Asks once; either answer allows ads, and is kept.
class ConsentStandIn : public StandIn, public ConsentService {
public:
    Task<Error> Update(ConsentRequest request) override;
    bool CanRequestAds() const override;
    Task<Error> ShowFormIfRequired() override;
    void Reset() override;
};

} // namespace engine
