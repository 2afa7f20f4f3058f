/*
 * Records analytics, ad impressions, attribution and crash settings in the event log instead of
 * sending them. Analytics passes through `LogEvent`, which its collection switch can silence, and
 * game analytics through `Send`, which the conduct can silence; attribution events are recorded
 * regardless of both. Ad revenue comes in through an event of the ad service, and the attribution
 * result goes out to a listener after a simulated wait.
 */
#include "Platform/Services/StandIns/MeasuringStandIns.h"

#include <array>

#include "Platform/Services/Services.h"

namespace engine {

Task<bool> AnalyticsStandIn::CheckDependencies() {
    co_return co_await Respond() == Conduct::Normal;
}

void AnalyticsStandIn::SetUserId(const std::string& id) {
    LogEvent("user_id", {{"id", id}});
}

void AnalyticsStandIn::SetUserProperty(std::string_view name, const std::string& value) {
    LogEvent("user_property", {{std::string(name), value}});
}

void AnalyticsStandIn::LogEvent(std::string_view name, EventLog::Fields parameters) {
    // While collection is off, events are dropped and not kept for later; user ids and properties
    // come this way too.
    if (_collecting) {
        EventLog::Record(LogName, name, std::move(parameters));
    }
}

void GameAnalyticsStandIn::SubscribeToAdImpressions() {
    Event<const AdInfo&>& revenuePaid = Services::Ads().onRevenuePaid;
    // Removing first keeps one handler however often this is called; a second one would log each
    // impression twice.
    revenuePaid.Remove(this);
    revenuePaid.Add(this, [this](const AdInfo& ad) {
        Send("impression", {{"network", ad.networkName}, {"ad_unit", ad.adUnitId}, {"revenue", ad.revenue}});
    });
}

void GameAnalyticsStandIn::DesignEvent(const std::string& text, std::optional<double> value) {
    EventLog::Fields fields{{"id", text}};
    // Without a value the field is left out, so the log tells a missing value from 0.
    if (value) {
        fields["value"] = *value;
    }
    Send("design", std::move(fields));
}

void GameAnalyticsStandIn::BusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType) {
    // The amount stays in cents: 499 is logged as 499, not 4.99.
    Send("business", {{"currency", currency},
                      {"amount", cents},
                      {"item_type", itemType},
                      {"item_id", itemId},
                      {"cart_type", cartType}});
}

void GameAnalyticsStandIn::ResourceEvent(Flow flow, const std::string& currency, double amount,
                                         const std::string& itemType, const std::string& itemId) {
    Send("resource", {{"flow", flow == Flow::Source ? "source" : "sink"},
                      {"currency", currency},
                      {"amount", amount},
                      {"item_type", itemType},
                      {"item_id", itemId}});
}

void GameAnalyticsStandIn::ProgressionEvent(Progress status, const std::string& name, int score) {
    Send("progression",
         {{"status", status == Progress::Start ? "start" : "complete"}, {"name", name}, {"score", score}});
}

void GameAnalyticsStandIn::ErrorEvent(const std::string& message) {
    Send("error", {{"severity", "error"}, {"message", message}});
}

void GameAnalyticsStandIn::RewardedVideoEvent(AdAction action, const std::string& sdkName,
                                              const std::string& placement) {
    // Indexed by the enumerator's value, so the order must match `AdAction`; `at` throws for a
    // value past the end.
    constexpr std::array Actions{"undefined", "clicked", "show", "failed_show"};
    Send("ad", {{"action", Actions.at(static_cast<size_t>(action))},
                {"type", "rewarded_video"},
                {"sdk", sdkName},
                {"placement", placement}});
}

void GameAnalyticsStandIn::Send(std::string_view kind, EventLog::Fields fields) const {
    if (conduct == Conduct::Normal) {
        EventLog::Record(LogName, kind, std::move(fields));
    }
}

void AttributionStandIn::Initialize(const std::string&, const std::string& appId, Listener* listener,
                                    Owner listenerOwner) {
    _appId = appId;
    // Only the pointer is kept; `_listenerOwner` later tells whether the listener may still be
    // called.
    _listener = listener;
    _listenerOwner = std::move(listenerOwner);
}

void AttributionStandIn::Start() {
    SendEvent("start", {{"app_id", _appId}, {"debug", _debugLogging}, {"consent_data", _collectsConsentData}});
    // The start event is logged at once, while the conversion result comes only after `Respond`
    // has answered.
    ReportConversion().Forget();
}

std::string AttributionStandIn::InstallationId() {
    constexpr std::string_view Key = "installationId";
    // The id is made when none is stored and then remembered, so later calls return the same one.
    if (RecallText(Key).empty()) {
        Remember(Key, JsonValue(NewUniqueId()));
    }
    return RecallText(Key);
}

void AttributionStandIn::SendEvent(std::string_view name, EventLog::Fields values) {
    EventLog::Record(LogName, name, std::move(values));
}

void AttributionStandIn::WriteLog(std::string_view label, const std::string& text) {
    EventLog::Record(LogName, label, {{"text", text}});
}

Task<> AttributionStandIn::ReportConversion() {
    const Conduct answer = co_await Respond();
    // Checked after the wait, since the owner may have been destroyed during it and the pointer
    // would then dangle.
    if (!_listener || _listenerOwner.IsDestroyed()) {
        co_return;
    }
    // Only `Normal` succeeds; every other conduct is reported as a failure.
    if (answer == Conduct::Normal) {
        _listener->OnConversionDataSuccess(R"({"status":"Organic"})");
    } else {
        _listener->OnConversionDataFail("The attribution service cannot be reached.");
    }
}

void CrashReportStandIn::SetUncaughtExceptionsFatal(bool fatal) {
    EventLog::Record("crash_reports", "uncaught_exceptions", {{"fatal", fatal}});
}

} // namespace engine
