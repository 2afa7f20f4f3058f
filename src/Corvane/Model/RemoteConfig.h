#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Data/JsonMapper.h"

struct OfferConfig {
    bool AutoShow = true;
    int IntervalInMinutes = 3;
    int MinLevel = 1;

    engine::JsonFields JsonNames() {
        return {{"AutoShow", AutoShow}, {"IntervalInMinutes", IntervalInMinutes}, {"MinLevel", MinLevel}};
    }

    std::int64_t IntervalInSeconds() const { return std::int64_t{IntervalInMinutes} * 60; }
};

struct RateConditions {
    int MinWinStreak = 3;
    int IntervalInMinutes = 3;
    int MinLevel = 3;
    int AcceptValue = 3;

    engine::JsonFields JsonNames() {
        return {{"MinWinStreak", MinWinStreak},
                {"IntervalInMinutes", IntervalInMinutes},
                {"MinLevel", MinLevel},
                {"AcceptValue", AcceptValue}};
    }
};

struct StayUpToDateConditions {
    int MinWinStreak = 1;
    int IntervalInMinutes = 3;

    engine::JsonFields JsonNames() {
        return {{"MinWinStreak", MinWinStreak}, {"IntervalInMinutes", IntervalInMinutes}};
    }
};

struct ReferralConditions {
    /// Despite its name, the level from which a code can be redeemed.
    int MaxLevel = 0;
    int MaxCount = 0;

    engine::JsonFields JsonNames() { return {{"MaxLevel", MaxLevel}, {"MaxCount", MaxCount}}; }
};

struct AdConfig {
    /// Negative for no limit.
    int MaxCount = 5;
    int IntervalInMinutes = 10;

    engine::JsonFields JsonNames() { return {{"MaxCount", MaxCount}, {"IntervalInMinutes", IntervalInMinutes}}; }

    std::int64_t IntervalInSeconds() const { return std::int64_t{IntervalInMinutes} * 60; }
};

struct AdConfigCollection {
    AdConfig Lobby;
    AdConfig Daily;
    AdConfig Level;

    engine::JsonFields JsonNames() { return {{"Lobby", Lobby}, {"Daily", Daily}, {"Level", Level}}; }
};

struct SupportConfig {
    /// The pages of the configured support desk.
    SupportConfig();

    std::string PrivacyPolicy;
    std::string TermsOfService;
    std::string GetSupport;

    engine::JsonFields JsonNames() {
        return {{"PrivacyPolicy", PrivacyPolicy}, {"TermsOfService", TermsOfService}, {"GetSupport", GetSupport}};
    }
};

/// What the operators can tune without a release. It holds the values as they were delivered and works everything
/// else out at each read; a JSON text that is absent or malformed gives the defaults.
class RemoteConfig {
public:
    /// Offer id to the version of its artwork.
    using OfferVersions = std::map<int, std::uint32_t>;

    bool AutoPlayEnabled = false;
    std::string LobbyFlowOrderString;
    std::string StandardOffersString;
    std::string SpecialOffersString;
    std::string StandardOffersConfigString;
    std::string SpecialOffersConfigString;
    std::string RateConfigString;
    std::string StayUpToDateConfigString;
    std::string ReferralConfigString;
    std::string AdsConfigString;
    std::string SupportConfigString;
    int TestConfigValue = 0;
    bool TutorialEnabled = false;
    bool TutorialLeaveButtonEnabled = false;
    int TutorialWelcome = 0;

    engine::JsonFields JsonNames() {
        return {{"auto_play_enabled", AutoPlayEnabled},
                {"lobby_flow_order", LobbyFlowOrderString},
                {"standard_offers", StandardOffersString},
                {"special_offers", SpecialOffersString},
                {"standard_offers_config", StandardOffersConfigString},
                {"special_offers_config", SpecialOffersConfigString},
                {"rate_config", RateConfigString},
                {"stay_up_to_date_config", StayUpToDateConfigString},
                {"referral_config", ReferralConfigString},
                {"ads_config", AdsConfigString},
                {"support_config", SupportConfigString},
                {"testConfigValue", TestConfigValue},
                {"tutorial_enabled", TutorialEnabled},
                {"tutorial_leave_button_enabled", TutorialLeaveButtonEnabled},
                {"tutorial_welcome", TutorialWelcome}};
    }

    /// The ids of the lobby's start-up prompts.
    std::vector<int> LobbyFlowOrder() const;
    OfferVersions StandardOffers() const;
    OfferVersions SpecialOffers() const;
    OfferConfig StandardOfferConditions() const;
    OfferConfig SpecialOfferConditions() const;
    ::RateConditions RateConditions() const;
    ::StayUpToDateConditions StayUpToDateConditions() const;
    ::ReferralConditions ReferralConditions() const;
    ::AdConfigCollection AdConfigCollection() const;
    ::SupportConfig SupportConfig() const;

    // Whether each is due for the signed-in player, now.

    bool ShowStandardOffers() const;
    bool ShowSpecialOffers() const;
    bool ShowRate() const;
    bool ShowStayUpToDate() const;
    bool ShowLobbyAd() const;
    bool ReferralAvailable() const;
    /// Seconds until the lobby's video bonus is available.
    int LobbyAdRem() const;
};
