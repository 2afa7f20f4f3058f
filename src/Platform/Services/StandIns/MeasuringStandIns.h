/*
 * Declares services that measure the game and write to the event log instead of a server. Each
 * class combines `StandIn`, the source of the simulated conduct, with the interface that callers
 * see. Several setters just store a flag that a later call reads, so order matters: a flag set
 * after an event has been logged does not change that event.
 */
#pragma once

#include "Platform/Services/Measuring.h"
#include "Platform/Services/StandIns/StandIn.h"

// These write to the event log what the real services would send.
namespace engine {

class AnalyticsStandIn : public StandIn, public AnalyticsService {
public:
    static constexpr std::string_view LogName = "analytics";

    Task<bool> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserId(const std::string& id) override;
    void SetUserProperty(std::string_view name, const std::string& value) override;
    void LogEvent(std::string_view name, EventLog::Fields parameters) override;

private:
    // Off at first, so nothing is logged until `SetCollectionEnabled(true)`.
    bool _collecting = false;
};

class GameAnalyticsStandIn : public StandIn, public GameAnalyticsService {
public:
    static constexpr std::string_view LogName = "game_analytics";

    // Only notes the call: `Send` does not look at this flag.
    void Initialize() override { _initializeCalled = true; }
    bool IsInitializeCalled() const override { return _initializeCalled; }
    void SubscribeToAdImpressions() override;
    void DesignEvent(const std::string& text, std::optional<double> value) override;
    void BusinessEvent(const std::string& currency, int cents, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) override;
    void ResourceEvent(Flow flow, const std::string& currency, double amount, const std::string& itemType,
                       const std::string& itemId) override;
    void ProgressionEvent(Progress status, const std::string& name, int score) override;
    void ErrorEvent(const std::string& message) override;
    void RewardedVideoEvent(AdAction action, const std::string& sdkName, const std::string& placement) override;

private:
    // The one way to the log for this class; it drops the event unless the conduct is `Normal`.
    void Send(std::string_view kind, EventLog::Fields fields) const;

    bool _initializeCalled = false;
};

/// Every installation is organic.
class AttributionStandIn : public StandIn, public AttributionService {
public:
    static constexpr std::string_view LogName = "attribution";

    void SetDebugLogging(bool enabled) override { _debugLogging = enabled; }
    // Belongs before `Start`, which logs the app id and reports to the listener given here. The
    // key is not used.
    void Initialize(const std::string& devKey, const std::string& appId, Listener* listener,
                    Owner listenerOwner) override;
    void EnableConsentDataCollection(bool enabled) override { _collectsConsentData = enabled; }
    void Start() override;
    std::string InstallationId() override;
    void SendEvent(std::string_view name, EventLog::Fields values) override;
    void WriteLog(std::string_view label, const std::string& text) override;

private:
    Task<> ReportConversion();

    std::string _appId;
    // Not owned, and may be null, in which case no conversion is reported.
    Listener* _listener = nullptr;
    // Stands for the listener's lifetime: once it is destroyed, `_listener` is not called.
    Owner _listenerOwner;
    // This flag and the next are only logged by `Start`, so they must be set before it to show up.
    bool _debugLogging = false;
    bool _collectsConsentData = false;
};

class CrashReportStandIn : public StandIn, public CrashReportService {
public:
    void SetUncaughtExceptionsFatal(bool fatal) override;
};

} // namespace engine
