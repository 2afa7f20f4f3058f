#pragma once

#include "Platform/Services/Ads.h"
#include "Platform/Services/Measuring.h"
#include "Platform/Services/Outreach.h"
#include "Platform/Services/Purchases.h"
#include "Platform/Services/RemoteValues.h"
#include "Platform/Services/SignIn.h"

/// The phone's services. On the desktop each is a stand-in (see StandIns/), which lives until the main loop shuts down.
namespace engine::Services {

SocialService& Social();
AppleSignInService& AppleSignIn();
RemoteValueService& RemoteValues();
AdService& Ads();
ConsentService& Consent();
PurchaseService& Purchases();
AnalyticsService& Analytics();
GameAnalyticsService& GameAnalytics();
AttributionService& Attribution();
CrashReportService& CrashReports();
NotificationService& Notifications();
SupportService& Support();
ReviewService& Review();
ShareService& Sharing();
UrlOpener& Links();

} // namespace engine::Services
