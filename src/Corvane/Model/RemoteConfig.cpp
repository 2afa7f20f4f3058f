/*
 * Turns the delivered JSON texts into typed settings and decides from them which prompts, offers
 * and ads the signed-in player is due. Nothing parsed is kept: each getter runs its text through
 * Read again, so a new text takes effect at the next call. The Show checks combine those settings
 * with the player's level, win streak or ad count and with the times of the last showing held in
 * Me.
 */
#include "Corvane/Model/RemoteConfig.h"

#include <algorithm>
#include <limits>
#include <set>

#include "Corvane/Corvane.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Model/Me.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"

using namespace KW;

namespace {

// Blank text, JSON null and malformed JSON all end in the fallback, which is a default-built T
// unless the caller names one.
template <class T>
T Read(const std::string& text, T fallback = {}) {
    if (Trimmed(text).empty()) {
        return fallback;
    }
    try {
        const JsonValue json = JsonValue::Parse(text);
        return json.IsNull() ? fallback : FromJson<T>(json);
    } catch (const JsonError& error) {
        // Some values are read every frame.
        static std::set<std::string> reported;
        // insert reports whether the text is new, so the same bad text is logged once for each T
        // rather than at every read.
        if (reported.insert(text).second) {
            Log::Warning("A remote value is malformed, so its defaults apply: {}", error.what());
        }
        return fallback;
    }
}

int Whole(double amount) {
    // Converting a double outside int's range is undefined, hence the clamp first; the cast then
    // drops the fraction.
    return static_cast<int>(
        std::clamp<double>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double SecondsSince(KW::DateTime time) {
    return (KW::DateTime::Now() - time).count();
}

int WholeMinutesSince(KW::DateTime time) {
    return Whole(SecondsSince(time) / 60);
}

bool IsDue(const OfferConfig& conditions, KW::DateTime lastShown) {
    return Me::Player.LevelNumber >= conditions.MinLevel && conditions.AutoShow &&
           SecondsSince(lastShown) >= static_cast<double>(conditions.IntervalInSeconds());
}

} // namespace

SupportConfig::SupportConfig() : GetSupport("https://" + Corvane::Configuration().supportDomain + "/") {
    // Set in the body because GetSupport is declared last and so is built after these two;
    // initialisers for them would read it too early.
    PrivacyPolicy = GetSupport + "privacy-policy";
    TermsOfService = GetSupport + "terms-of-service";
}

std::vector<int> RemoteConfig::LobbyFlowOrder() const {
    return Read<std::vector<int>>(LobbyFlowOrderString);
}

RemoteConfig::OfferVersions RemoteConfig::StandardOffers() const {
    return Read(StandardOffersString, OfferVersions{{48, 0}});
}

RemoteConfig::OfferVersions RemoteConfig::SpecialOffers() const {
    return Read(SpecialOffersString, OfferVersions{{27, 0}, {28, 0}, {29, 0}});
}

OfferConfig RemoteConfig::StandardOfferConditions() const {
    return Read<OfferConfig>(StandardOffersConfigString);
}

OfferConfig RemoteConfig::SpecialOfferConditions() const {
    return Read<OfferConfig>(SpecialOffersConfigString);
}

RateConditions RemoteConfig::RateConditions() const {
    // The :: names the type, which the method of the same name hides inside the class.
    return Read<::RateConditions>(RateConfigString);
}

StayUpToDateConditions RemoteConfig::StayUpToDateConditions() const {
    return Read<::StayUpToDateConditions>(StayUpToDateConfigString);
}

ReferralConditions RemoteConfig::ReferralConditions() const {
    return Read<::ReferralConditions>(ReferralConfigString);
}

AdConfigCollection RemoteConfig::AdConfigCollection() const {
    return Read<::AdConfigCollection>(AdsConfigString);
}

SupportConfig RemoteConfig::SupportConfig() const {
    return Read<::SupportConfig>(SupportConfigString);
}

bool RemoteConfig::ShowStandardOffers() const {
    return IsDue(StandardOfferConditions(), Me::LastStandardOfferShowTime);
}

bool RemoteConfig::ShowSpecialOffers() const {
    return IsDue(SpecialOfferConditions(), Me::LastSpecialOfferShowTime);
}

bool RemoteConfig::ShowRate() const {
    // Elapsed time counts in whole minutes: 179 seconds are 2, which is short of an interval of 3.
    const auto conditions = RateConditions();
    return Me::Player.CurrentWinStreak >= conditions.MinWinStreak &&
           WholeMinutesSince(Me::LastRateShowTime()) >= conditions.IntervalInMinutes &&
           Me::Player.LevelNumber >= conditions.MinLevel;
}

bool RemoteConfig::ShowStayUpToDate() const {
    const auto conditions = StayUpToDateConditions();
    return Me::Player.CurrentWinStreak >= conditions.MinWinStreak &&
           WholeMinutesSince(Me::LastStayUpToDateShowTime()) >= conditions.IntervalInMinutes &&
           !PushNotificationManager::IsPushNotificationEnabledInDeviceSettings();
}

bool RemoteConfig::ShowLobbyAd() const {
    const int limit = AdConfigCollection().Lobby.MaxCount;
    return limit < 0 || limit >= Me::Player.LobbyAdShownCount;
}

bool RemoteConfig::ReferralAvailable() const {
    return Me::Player.LevelNumber >= ReferralConditions().MaxLevel;
}

int RemoteConfig::LobbyAdRem() const {
    const std::int64_t interval = AdConfigCollection().Lobby.IntervalInSeconds();
    // With a 600-second interval and 250.9 seconds gone, 350 remain; after the clock goes back an
    // hour the difference is 4200, cut to 600. A negative interval gives 0, as the upper bound
    // never drops below the lower.
    const std::int64_t remaining = interval - Whole(SecondsSince(Me::LastLobbyAdShownTime()));
    // The last video's time is kept on the device: a clock set back makes the wait no longer than a whole interval.
    return Whole(static_cast<double>(std::clamp<std::int64_t>(remaining, 0, std::max<std::int64_t>(interval, 0))));
}
