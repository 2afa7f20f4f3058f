/*
 * Turns game events into the names, tags and values that the analytics services receive. Most
 * public methods build a text for GameAnalytics through Design and a set of fields for the
 * analytics log through Report; both drop the event when the flag of their service is false. Init
 * copies those flags once, so the start of AnalyticsManager has to be finished before it, and a
 * service that becomes usable later stays skipped until Init runs again. Table events share
 * TableTags, chip events share ReportChips, and started or finished games go through ReportGame,
 * which may send them twice.
 */
#include "Corvane/Managers/AnalyticEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Util/Crypto.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Services/Services.h"

namespace KW {
namespace {

using Fields = EventLog::Fields;
using Game = GameAnalyticsService;

constexpr const char* Dollars = "USD";
constexpr const char* Chips = "coin";

// Indexed by the value of ItemType, so the order must match the enum: Free is 2 and finds the
// third name.
constexpr std::array ItemTypeNames{"IAP", "Ad", "Free", "GameItem"};
// Indexed by ItemId in the same way: Emote is 6 and finds the seventh name.
constexpr std::array ItemIdNames{"Piggy",        "LevelUp",      "Daily", "LobbyAd",
                                 "StoreProduct", "OfferProduct", "Emote", "Avatar"};

/// The prefix keeps it apart from any digest of the same key that a server may hold.
std::string DigestOf(const std::string& credential) {
    // An empty credential stays empty, because its digest would look like the key of a real
    // device.
    return credential.empty() ? credential : Crypto::Sha256("analytics:" + credential);
}

// Converts to int without the undefined behaviour of casting NaN or a number out of range: 3e9
// becomes 2147483647, and NaN becomes 0. The cast drops the fraction, so a caller that wants
// rounding does it first.
int Saturated(double number) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

/// A table as the dashboards name it.
struct TableTags {
    // The table events fill these fields by position, so the order here must match their braces.
    // The three flags are neighbours of one type, and the compiler would accept them swapped.
    std::string lobby;
    bool straight;
    bool isRush;
    bool isJoker;
    std::string score;
    std::string bet;

    const char* Type() const { return straight ? "straight_gin" : "knock_gin"; }
    const char* Mode() const {
        if (isJoker) {
            return isRush ? "joker_rush" : "joker";
        }
        return isRush ? "rush" : "normal";
    }

    // Lobby "A", score "100", a knock table in rush mode, the event "Game_Start" and the ending
    // "menu" give "Game_Start:A_100:knock_gin_rush:menu". The ending may hold colons of its own.
    // The bet is left out and travels only in the fields.
    std::string DesignText(std::string_view event, std::string_view ending) const {
        return fmt::format("{}:{}_{}:{}_{}:{}", event, lobby, score, Type(), Mode(), ending);
    }
    // Takes the caller's extra fields by value and adds the table's five tags to that copy, so
    // every event built through it carries the same tags.
    Fields Parameters(Fields more = {}) const {
        more.insert({{"bw_game_lobby", lobby},
                     {"bw_game_type", Type()},
                     {"bw_game_mode", Mode()},
                     {"bw_game_score", score},
                     {"bw_game_bet", bet}});
        return more;
    }
    Fields ResultParameters(const char* result, int round, double minutes) const {
        return Parameters({{"bw_game_result", result}, {"bw_round_count", round}, {"bw_duration", minutes}});
    }
};

const char* WinOrLose(bool winner) {
    return winner ? "win" : "lose";
}

// A status without a case becomes Undefined, so a new status constant needs a case here as well.
Game::AdAction AdActionOf(int status) {
    switch (status) {
    case AnalyticEvents::AdFailedToShow:
        return Game::AdAction::FailedShow;
    case AnalyticEvents::AdClicked:
        return Game::AdAction::Clicked;
    case AnalyticEvents::AdShown:
        return Game::AdAction::Show;
    default:
        return Game::AdAction::Undefined;
    }
}

} // namespace

Task<bool> AnalyticEvents::Init() {
    _instance->_firebase = AnalyticsManager::IsInitialised();
    _instance->_gameAnalytics = Services::GameAnalytics().IsInitializeCalled();
    Services::GameAnalytics().SubscribeToAdImpressions();
    co_return true;
}

// An absent value is handed on as absent, not as 0, so the two can be told apart.
void AnalyticEvents::Design(const std::string& text, std::optional<double> value) {
    if (UsesGameAnalytics()) {
        Services::GameAnalytics().DesignEvent(text, value);
    }
}

// The fields are taken by value and moved on. ReportGame relies on this: it sends the same set
// twice, and only the copy of each call is used up.
void AnalyticEvents::Report(std::string_view name, Fields parameters) {
    if (UsesAnalytics()) {
        Services::Analytics().LogEvent(name, std::move(parameters));
    }
}

void AnalyticEvents::ReportGame(const std::string& name, const Fields& parameters, bool numberedToo) {
    Report(name, parameters);
    if (numberedToo) {
        const bool signedIn = Me::Player.Id != 0;
        // A signed-in player with 12 stored games sends "bw_game_started" and then
        // "bw_game_started_12". The count is read only when the player's id is not 0.
        Report(name + "_" + (signedIn ? std::to_string(Me::StoredGameCount()) : ""), parameters);
    }
}

// The amount goes out unchanged in both directions, and the flow and the event name tell which way
// it went: a sink of 500 is reported as 500, not as -500.
void AnalyticEvents::ReportChips(bool gained, ItemType itemType, ItemId itemId, double amount) {
    // An enum value without a name makes at() throw instead of reading past the table, so enum and
    // table have to grow together.
    const char* type = ItemTypeNames.at(static_cast<size_t>(itemType));
    const char* id = ItemIdNames.at(static_cast<size_t>(itemId));
    if (UsesGameAnalytics()) {
        Services::GameAnalytics().ResourceEvent(gained ? Game::Flow::Source : Game::Flow::Sink, Chips, amount, type,
                                                id);
    }
    Report(gained ? "bw_resource_gain" : "bw_resource_lose", {{"bw_type", type}, {"bw_id", id}, {"bw_amount", amount}});
}

void AnalyticEvents::SetUserId(const std::string& deviceKey) {
    if (UsesAnalytics()) {
        Services::Analytics().SetUserId(DigestOf(deviceKey));
    }
}

void AnalyticEvents::SetUserProperties(const std::string& playerId, const std::string& loginType,
                                       const std::string& deviceKey, const std::string& userEnvironment,
                                       const std::string& isNew, const std::string& appsflyerId,
                                       const std::string& registeredDayCount, const std::string& loginDayCount) {
    if (!UsesAnalytics()) {
        return;
    }
    AnalyticsService& analytics = Services::Analytics();
    analytics.SetUserProperty("bw_player_id", playerId);
    analytics.SetUserProperty("bw_last_login_type", loginType);
    // The same digest as in SetUserId, so a user id and this property match when both were given
    // the same key.
    analytics.SetUserProperty("bw_device_key", DigestOf(deviceKey));
    analytics.SetUserProperty("bw_user_environment", userEnvironment);
    analytics.SetUserProperty("bw_new_player", isNew);
    analytics.SetUserProperty("bw_appsflyer_id", appsflyerId);
    analytics.SetUserProperty("bw_registered_day_count", registeredDayCount);
    analytics.SetUserProperty("bw_login_day_count", loginDayCount);
}

void AnalyticEvents::PurchaseInitiate(const std::string& source, const std::string& productId) {
    Design("Purchase_Initiated:" + source + ":" + productId);
    Report("bw_purchase_initiated", {{"bw_source", source}, {"bw_product_id", productId}});
}

void AnalyticEvents::PurchaseSuccess(float price, const std::string& productId, const std::string& source) {
    // Rounds before the cut in Saturated, because a float seldom holds a price exactly: 19.99f
    // times 100 is about 1998.99998, which would be cut to 1998 instead of 1999 cents.
    const int cents = Saturated(std::round(static_cast<double>(price) * 100));
    if (UsesGameAnalytics()) {
        Services::GameAnalytics().BusinessEvent(Dollars, cents, Chips, productId, source);
    }
    // The price is taken from the cents, so 19.99f is logged as 19.99 and not as 19.9899998.
    Report("purchase", {{"currency", Dollars}, {"price", cents / 100.0}, {"content_type", Chips}, {"source", source}});
    // The flags of this class cover the two analytics services only, so the attribution event is
    // sent whatever they say. Its values are all text.
    Services::Attribution().SendEvent("af_purchase", {{"af_currency", Dollars},
                                                      {"af_revenue", fmt::to_string(price)},
                                                      {"af_quantity", "1"},
                                                      {"af_content_type", Chips}});
}

void AnalyticEvents::PurchaseFailed(const std::string& source, const std::string& productId, int errorCode) {
    // The error code travels as the event's value, so all failures of one product from one source
    // share a single text.
    Design("Purchase_Fail:" + source + ":" + productId, errorCode);
    Report("bw_purchase_failed", {{"bw_source", source}, {"bw_product_id", productId}, {"bw_error_code", errorCode}});
}

void AnalyticEvents::Source(ItemType itemType, ItemId itemId, double amount) {
    ReportChips(true, itemType, itemId, amount);
}

void AnalyticEvents::Sink(ItemType itemType, ItemId itemId, double amount) {
    ReportChips(false, itemType, itemId, amount);
}

void AnalyticEvents::EmoteSend(int type, int index, std::int64_t price) {
    // Only 0 counts as static; any other type is reported as animated.
    const char* kind = type != 0 ? "Animated" : "Static";
    Design(fmt::format("Emotes:{}:{}", kind, index), static_cast<double>(price));
    Report("bw_emotes", {{"bw_type", kind}, {"bw_index", index}, {"bw_price", price}});
}

void AnalyticEvents::AvatarSelect(std::int64_t avatarId, std::int64_t price) {
    Design(fmt::format("Avatars:{}", avatarId), static_cast<double>(price));
    // The id is sent as text and the price as a number. Changing either type changes what the
    // dashboards receive.
    Report("bw_avatars", {{"bw_id", std::to_string(avatarId)}, {"bw_price", price}});
}

void AnalyticEvents::AdEvent(int status, const std::string& adSdkName, const std::string& adPlacement,
                             const std::string& /*error*/) {
    if (UsesGameAnalytics()) {
        Services::GameAnalytics().RewardedVideoEvent(AdActionOf(status), adSdkName, adPlacement);
    }
}

void AnalyticEvents::AdImpression(const AdInfo& data) {
    // The data is copied into the task, because the caller's reference may be gone when the main
    // loop runs it. Posting also keeps the player event and the log call on the main loop,
    // whichever thread reported the impression.
    MainLoop::Post([data] {
        // An impression without positive revenue is not sent to the game's server, but it is still
        // logged below.
        if (data.revenue > 0) {
            GameNetwork::SendPlayerEvent("AdRevenueData", fmt::format("{:.2f}", data.revenue));
        }
        Report("ad_impression", {{"ad_platform", "appmax"},
                                 {"ad_source", data.networkName},
                                 {"ad_unit_name", data.adUnitId},
                                 {"ad_format", data.adFormat},
                                 {"currency", Dollars},
                                 {"value", data.revenue}});
    });
}

// Goes to the analytics log alone; GameAnalytics hears of levels through LevelStart and LevelEnd.
void AnalyticEvents::LevelUp(int level) {
    Report("level_up", {{"level", level}});
}

void AnalyticEvents::LevelEnd(int level) {
    if (UsesGameAnalytics()) {
        // A balance above 2147483647 is sent as that number instead of overflowing the int.
        const int money = Saturated(static_cast<double>(Me::Player.Money));
        Services::GameAnalytics().ProgressionEvent(Game::Progress::Complete, std::to_string(level), money);
    }
    Report("level_end", {{"level", level}});
}

void AnalyticEvents::LevelStart(int level) {
    if (UsesGameAnalytics()) {
        // The number sent along here is the player's level number, while LevelEnd sends the
        // balance, so the two cannot be compared.
        Services::GameAnalytics().ProgressionEvent(Game::Progress::Start, std::to_string(level),
                                                   Me::Player.LevelNumber);
    }
    Report("level_start", {{"level", level}});
}

void AnalyticEvents::LobbyScene() {
    Design("Lobby_Scene");
    Report("bw_lobby_scene");
}

void AnalyticEvents::StoreOpen(const std::string& source) {
    Design("Store_Open:" + source);
    Report("bw_store_open", {{"bw_source", source}});
}

void AnalyticEvents::OfferShow(const std::string& source, const std::string& id) {
    // The text names only the source; which offer it was is found in the fields.
    Design("Offer_Show:" + source);
    Report("bw_offer_show", {{"bw_source", source}, {"bw_id", id}});
}

void AnalyticEvents::HowToPlayClicked() {
    Design("How_To_Play");
    Report("bw_how_to_play");
}

void AnalyticEvents::TutorialPlayNow() {
    Design("Tutorial_Play_Now");
    Report("bw_tutorial_play_now");
}

// Neither this method nor the one for day one checks the date or an earlier report, so the caller
// decides when the event is due and how often it is sent.
void AnalyticEvents::DayZeroRetention() {
    Design("Day_Zero_Retention");
    Report("bw_retention_0");
}

void AnalyticEvents::DayOneRetention() {
    Design("Day_One_Retention");
    Report("bw_retention_1");
}

void AnalyticEvents::LoginClick(const std::string& loginType) {
    Design("Login_Click:" + loginType);
    Report("bw_login_click", {{"bw_type", loginType}});
}

void AnalyticEvents::LoginSuccess(const std::string& playerID, const std::string& loginType) {
    Design("Login_Success:" + loginType + ":" + playerID);
    Report("bw_login_success", {{"bw_type", loginType}, {"bw_player_id", playerID}});
}

void AnalyticEvents::LoginError(const std::string& loginType, const std::string& errorCode,
                                const std::string& errorInfo) {
    if (UsesGameAnalytics()) {
        Services::GameAnalytics().ErrorEvent("$Login_Error:" + loginType + ":" + errorCode + ":" + errorInfo);
    }
    Fields parameters{{"bw_type", loginType}, {"bw_error_code", errorCode}};
    Report("bw_login_error", parameters);
    // Added only after the first report, which has its own copy of the fields. So "bw_login_error"
    // goes out without the error text, and "bw_int_login_error" carries it.
    parameters["bw_error_response"] = errorInfo;
    Report("bw_int_login_error", parameters);
}

void AnalyticEvents::TableJoin(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                               const std::string& tableScore, const std::string& source, const std::string& bet) {
    const TableTags table{lobby, straight, isRush, isJoker, tableScore, bet};
    Design(table.DesignText("Table_Join", source));
    Report("bw_table_join", table.Parameters({{"bw_source", source}}));
}

void AnalyticEvents::GameStarted(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                                 const std::string& tableScore, const std::string& source, const std::string& bet,
                                 bool specifyAsGameCount) {
    const TableTags table{lobby, straight, isRush, isJoker, tableScore, bet};
    Design(table.DesignText("Game_Start", source));
    // The source is part of the design text only; these fields hold just the table's tags.
    ReportGame("bw_game_started", table.Parameters(), specifyAsGameCount);
}

void AnalyticEvents::GameComplete(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                                  const std::string& tableScore, bool winner, int round, float minutes,
                                  const std::string& bet, bool specifyAsGameCount) {
    const TableTags table{lobby, straight, isRush, isJoker, tableScore, bet};
    // A win after 3 rounds ends the text in "win:3", with the minutes as the event's value. The
    // fields below carry result, rounds and duration one by one.
    Design(table.DesignText("Game_Complete", fmt::format("{}:{}", WinOrLose(winner), round)), minutes);
    ReportGame("bw_game_completed", table.ResultParameters(WinOrLose(winner), round, minutes), specifyAsGameCount);
}

void AnalyticEvents::GameIncomplete(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                                    const std::string& tableScore, bool winner, int round, float minutes,
                                    const std::string& bet, bool specifyAsGameCount) {
    const TableTags table{lobby, straight, isRush, isJoker, tableScore, bet};
    Design(table.DesignText("Game_Incomplete", fmt::format("{}:{}", WinOrLose(winner), round)), minutes);
    // The same flag is worded differently here: the field says "me" or "opponent", while the
    // design text says "win" or "lose". Using WinOrLose for both would change the values the
    // dashboards read.
    ReportGame("bw_game_incomplete", table.ResultParameters(winner ? "me" : "opponent", round, minutes),
               specifyAsGameCount);
}

} // namespace KW
