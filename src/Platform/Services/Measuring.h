#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Task.h"
#include "Platform/Services/EventLog.h"

namespace engine {

/// Events with named parameters, a user id and user properties.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether the device has what the service needs.
    virtual Task<bool> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(std::string_view name, const std::string& value) = 0;
    virtual void LogEvent(std::string_view name, EventLog::Fields parameters) = 0;
};

/// Events of the kinds that games have.
class GameAnalyticsService {
public:
    enum class Flow { Source, Sink };
    enum class Progress { Start, Complete };
    enum class AdAction { Undefined, Clicked, Show, FailedShow };

    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitializeCalled() const = 0;
    /// From now on it takes the ad service's revenue reports by itself.
    virtual void SubscribeToAdImpressions() = 0;

    virtual void DesignEvent(const std::string& text, std::optional<double> value) = 0;
    virtual void BusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
    virtual void ResourceEvent(Flow flow, const std::string& currency, double amount, const std::string& itemType,
                               const std::string& itemId) = 0;
    virtual void ProgressionEvent(Progress status, const std::string& name, int score) = 0;
    virtual void ErrorEvent(const std::string& message) = 0;
    virtual void RewardedVideoEvent(AdAction action, const std::string& sdkName, const std::string& placement) = 0;
};

/// Which campaign brought the player, and what the player then bought.
class AttributionService {
public:
    /// Hears where an installation or a launch came from.
    class Listener {
    public:
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AttributionService() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    /// `listener` may be null, and is not called once `listenerOwner` is gone.
    virtual void Initialize(const std::string& devKey, const std::string& appId, Listener* listener,
                            Owner listenerOwner) = 0;
    virtual void EnableConsentDataCollection(bool enabled) = 0;
    virtual void Start() = 0;
    /// The service's own id of this installation.
    virtual std::string InstallationId() = 0;
    virtual void SendEvent(std::string_view name, EventLog::Fields values) = 0;
    virtual void WriteLog(std::string_view label, const std::string& text) = 0;
};

class CrashReportService {
public:
    virtual ~CrashReportService() = default;

    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
};

} // namespace engine
