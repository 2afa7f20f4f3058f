/*
 * Turns each call of the game into one HTTP request, with the current player's id among the fields
 * where the endpoint takes it. Catalogues, leaderboards, profiles and messages go through
 * GetOrUpdate, which asks a DataCache first and stores only answers that arrived. Calls that
 * change something on the server go straight to Http::Get and are never answered from a cache. The
 * caches live in one shared holder, built on first use and emptied by ForgetAnswers.
 */
#include "Corvane/Api.h"

#include <limits>

#include "Corvane/Corvane.h"
#include "Corvane/DataCache.h"
#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/Http.h"
#include "Corvane/ListWrapperConverter.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"

namespace KW {
namespace {

// Cache periods, in milliseconds.
constexpr std::int64_t Minute = 60'000;
// 1,000 seconds, or 16 minutes and 40 seconds.
constexpr std::int64_t CataloguePeriod = 1'000'000;
constexpr std::int64_t NeverKept = 0;
constexpr std::int64_t KeptForGood = std::numeric_limits<std::int64_t>::max();

// The periods are read from the configuration when this is built and then stay fixed; a changed
// setting counts only after ForgetAnswers.
struct AnswerCaches {
    DataCache<Products> ProductDataCache{Corvane::Configuration().productsCacheTimeout};
    // The setting is in minutes: 5 becomes 5 * 60,000 = 300,000 milliseconds.
    DataCache<LeaderBoards> LeaderBoardDataCache{Corvane::Configuration().leadersCacheTimeout * Minute};
    DataCache<Offers> OfferDataCache{Corvane::Configuration().offersCacheTimeout * Minute};
    DataCache<MissionInfos> MissionsInfoCache{CataloguePeriod};
    // Profiles, and messages below, also depend on a second player, of whom the cache is not told.
    // With a lasting period the answer about one player could be given out for another.
    DataCache<Profile> ProfileCache{NeverKept};
    DataCache<Avatars> AvatarCache{CataloguePeriod};
    DataCache<PrivateMessages> MessageCache{NeverKept};
    DataCache<Gifts> GiftCache{KeptForGood};
};

/// Built on first use, when the facade has its configuration, and dropped with each new facade, whose periods may
/// differ and whose clock starts again.
std::optional<AnswerCaches>& KeptCaches() {
    static std::optional<AnswerCaches> caches;
    return caches;
}

// Before the facade exists, Configuration() gives the defaults, so caches built that early have
// default periods until the facade drops them.
AnswerCaches& Caches() {
    std::optional<AnswerCaches>& caches = KeptCaches();
    return caches ? *caches : caches.emplace();
}

/// A record that is nothing but its `List` arrives as a bare array.
template <class T>
T ReadAnswer(const JsonValue& json) {
    // Decided when compiling. `&T::List` is valid for a static member as well as an ordinary one,
    // so both kinds of record take the array path.
    if constexpr (requires { &T::List; }) {
        return ListWrapperConverter<T>::ReadJson(json);
    } else {
        return FromJson<T>(json);
    }
}

// Answers from the cache while it is fresh for the current player, and otherwise asks the server
// and stores the result. `url` and `postData` are taken by value because the coroutine goes on
// after the caller's own variables are gone.
template <class T>
Task<Answer<T>> GetOrUpdate(DataCache<T>* cache, std::string url, std::optional<Dynamic> postData) {
    // Read once before the wait, so the answer is stored under the player who asked, even if
    // another one signs in meanwhile.
    const int playerId = Api::CurrentPlayerId();
    if (!cache->NeedsRefresh(playerId)) {
        // A cached record counts as a success: `RequestFailed` keeps its default of false.
        co_return Answer<T>{*cache->Data};
    }
    Answer<T> answer = co_await Http::Get<T>(url, std::move(postData), false, &ReadAnswer<T>);
    // A failed request leaves the cache as it was, so its default record is not stored and the
    // next call asks again. An answer that cannot be read throws above and skips the update too.
    if (!answer.RequestFailed) {
        cache->UpdateCache(answer, playerId);
    }
    co_return answer;
}

// Starts with the player's id and adds the fields given, so a code to redeem goes out as "player"
// and "code" together.
Dynamic ForPlayer(const Dynamic& moreFields = {}) {
    return Dynamic{{"player", Api::CurrentPlayerId()}}.AddAll(moreFields);
}

// Fetching, sending and deleting share one endpoint and these fields; "a" tells them apart. Only
// sending passes a message.
Dynamic ForThread(const char* action, int otherPlayer, Value message = {}) {
    return {{"p", Api::CurrentPlayerId()}, {"a", action}, {"m", std::move(message)}, {"t", otherPlayer}, {"n", true}};
}

} // namespace

int Api::CurrentPlayerId() {
    return Me::Player.Id;
}

// Takes the id from the caller and not from `Me::Player`, so it does not depend on who is current.
Task<Answer<Dynamic>> Api::AcceptAgreement(int playerId) {
    return Http::Get<Dynamic>("acceptAgreement", Dynamic{{"player", playerId}});
}

Task<Answer<Products>> Api::GetProducts() {
    return GetOrUpdate(&Caches().ProductDataCache, ApiEndpoints::Products,
                       ForPlayer({{"channel", ApiEndpoints::Channel}}));
}

Task<Answer<Offers>> Api::GetOffers() {
    const Dynamic fields =
        ForPlayer({{"roomid", Lobbies::CurrentLobbyId}, {"money", Me::Player.Money}, {"locale", "en"}});
    return GetOrUpdate(&Caches().OfferDataCache, ApiEndpoints::Offers, fields);
}

Task<Answer<LeaderBoards>> Api::GetLeaderBoard() {
    return GetOrUpdate(&Caches().LeaderBoardDataCache, ApiEndpoints::Leaderboard, ForPlayer());
}

Task<Answer<MissionInfos>> Api::GetMissionsInfo() {
    return GetOrUpdate(&Caches().MissionsInfoCache, ApiEndpoints::Missions, ForPlayer());
}

Task<Answer<Profile>> Api::GetProfile(int targetId) {
    const Dynamic fields{{"source", CurrentPlayerId()}, {"target", targetId}};
    return GetOrUpdate(&Caches().ProfileCache, ApiEndpoints::Profile, fields);
}

Task<Answer<Avatars>> Api::GetAvatarList() {
    return GetOrUpdate(&Caches().AvatarCache, ApiEndpoints::Avatars, ForPlayer());
}

// The next request builds all caches anew, with the periods of the configuration at that time.
void Api::ForgetAnswers() {
    KeptCaches().reset();
}

// Puts an empty entry in place of the avatar list only; the other caches keep their answers.
void Api::ClearAvatarCache() {
    Caches().AvatarCache.UpdateCache(std::nullopt, CurrentPlayerId());
}

// The request names no player, yet the cached answer is still kept under the current one.
Task<Answer<Gifts>> Api::GetGifts() {
    return GetOrUpdate(&Caches().GiftCache, ApiEndpoints::Gifts, std::nullopt);
}

Task<Answer<PrivateMessages>> Api::GetPrivateMessages(int sender) {
    return GetOrUpdate(&Caches().MessageCache, ApiEndpoints::Messages, ForThread(PrivateMessages::ActionFetch, sender));
}

Task<Answer<Dynamic>> Api::SendPrivateMessage(int to, std::string_view msg) {
    return Http::Get<Dynamic>(ApiEndpoints::Messages, ForThread(PrivateMessages::ActionSend, to, Trimmed(msg)));
}

Task<Answer<Dynamic>> Api::DeletePrivateMessages(int sender) {
    return Http::Get<Dynamic>(ApiEndpoints::Messages, ForThread(PrivateMessages::ActionDelete, sender));
}

Task<Answer<Dynamic>> Api::MergeFacebookFriends(const JsonValue& result) {
    const JsonValue& friends = result["data"];
    // The list travels as JSON text inside a single field. Anything but an array, such as an error
    // answer without friends, is sent as the text "null".
    const std::string list = friends.If<JsonValue::Array>() ? friends.Dump() : "null";
    return Http::Get<Dynamic>(ApiEndpoints::MergeFacebookFriends,
                              Dynamic{{"list", list}, {"player", CurrentPlayerId()}});
}

Task<Answer<RedeemResult>> Api::SubmitRedeem(const std::string& code) {
    return Http::Get<RedeemResult>(ApiEndpoints::Redeem,
                                   ForPlayer({{"machineKey", DeviceKey::Value()}, {"code", code}}));
}

// The caller must keep the "transactionid" of the answer, since EndTransaction needs it to name
// the same purchase.
Task<Answer<Dynamic>> Api::StartTransaction(const std::string& productId, const std::optional<std::string>& source) {
    const Dynamic fields =
        ForPlayer({{"devicekey", SettingsManager::LastDeviceKey()}, {"product", productId}, {"source", source}});
    return Http::Get<Dynamic>(ApiEndpoints::StartPayUrl, fields);
}

Task<Answer<Dynamic>> Api::EndTransaction(const std::optional<std::string>& receipt, std::int64_t transactionId,
                                          int errorCode, const std::string& /*productId*/) {
    const Dynamic fields = ForPlayer({{"devicekey", SettingsManager::LastDeviceKey()},
                                      {"receipt", receipt},
                                      {"errorcode", errorCode},
                                      {"transactionid", transactionId}});
    return Http::Get<Dynamic>(ApiEndpoints::EndPayUrl, fields);
}

} // namespace KW
