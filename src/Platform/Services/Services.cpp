#include "Platform/Services/Services.h"

#include "Platform/Services/StandIns/StandIns.h"

namespace engine::Services {

SocialService& Social() {
    return StandIns::Get().social;
}

AppleSignInService& AppleSignIn() {
    return StandIns::Get().appleSignIn;
}

RemoteValueService& RemoteValues() {
    return StandIns::Get().remoteValues;
}

AdService& Ads() {
    return StandIns::Get().ads;
}

ConsentService& Consent() {
    return StandIns::Get().consent;
}

PurchaseService& Purchases() {
    return StandIns::Get().purchases;
}

AnalyticsService& Analytics() {
    return StandIns::Get().analytics;
}

GameAnalyticsService& GameAnalytics() {
    return StandIns::Get().gameAnalytics;
}

AttributionService& Attribution() {
    return StandIns::Get().attribution;
}

CrashReportService& CrashReports() {
    return StandIns::Get().crashReports;
}

NotificationService& Notifications() {
    return StandIns::Get().notifications;
}

SupportService& Support() {
    return StandIns::Get().support;
}

ReviewService& Review() {
    return StandIns::Get().review;
}

ShareService& Sharing() {
    return StandIns::Get().sharing;
}

UrlOpener& Links() {
    return StandIns::Get().links;
}

} // namespace engine::Services
