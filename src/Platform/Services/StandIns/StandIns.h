#pragma once

#include <memory>
#include <optional>

#include "Platform/Data/PreferenceFile.h"
#include "Platform/Services/StandIns/AdStandIns.h"
#include "Platform/Services/StandIns/MeasuringStandIns.h"
#include "Platform/Services/StandIns/OutreachStandIns.h"
#include "Platform/Services/StandIns/PurchaseStandIn.h"
#include "Platform/Services/StandIns/RemoteValueStandIn.h"
#include "Platform/Services/StandIns/SignInStandIns.h"

namespace engine {

/// The simulated phone, for start-up code and tests. The game reaches it through `Services`.
class StandIns {
public:
    /// Made on first use, and anew after the main loop has shut down.
    static StandIns& Get();

    /// Never null.
    std::unique_ptr<SheetPresenter> sheets = std::make_unique<SheetPresenter>();

    SocialStandIn social;
    AppleSignInStandIn appleSignIn;
    RemoteValueStandIn remoteValues;
    AdStandIn ads;
    ConsentStandIn consent;
    PurchaseStandIn purchases;
    AnalyticsStandIn analytics;
    GameAnalyticsStandIn gameAnalytics;
    AttributionStandIn attribution;
    CrashReportStandIn crashReports;
    NotificationStandIn notifications;
    SupportStandIn support;
    ReviewStandIn review;
    ShareStandIn sharing;
    UrlOpenerStandIn links;

    /// "services.json" in the data directory.
    PreferenceFile& Memory();

private:
    std::optional<PreferenceFile> _memory;
};

} // namespace engine
