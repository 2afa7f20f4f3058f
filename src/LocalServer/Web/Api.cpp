/*
 * Answers the client's HTTP requests. `ServeApi` decrypts a sign-in, logs the request and looks
 * its endpoint up in `Routes`; the handler found there gets a `Call` and returns JSON, while an
 * endpoint without a route is tried as artwork. Handlers change the game only through the world's
 * services. They report a bad request by throwing `BadRequest`, which becomes status 400, and any
 * other standard exception becomes a server error. A refusal that the client should show is an
 * ordinary answer with "success" set to false.
 */
#include "LocalServer/Web/Api.h"

#include <stdexcept>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "Corvane/Util/Crypto.h"
#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Web/Artwork.h"
#include "LocalServer/Web/Registry.h"
#include "LocalServer/World.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

// Used both for the route and for deciding which request to decrypt, so the two cannot drift
// apart.
constexpr std::string_view SignInEndpoint = "auth/mobile";
// The most rows that one board shows.
constexpr int LeaderCount = 50;
// A limit on client-sent JSON, enforced while it is being parsed.
constexpr int MaxJsonDepth = 8;

/// The values of a failed sign-in's "code".
constexpr int Banned = -3;
// These two tell the client which kind of proof was turned down.
constexpr int BadFacebookToken = -5;
constexpr int BadAppleToken = -21;

/// The client's fault: answered with status 400.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One request being served.
struct Call {
    // The members refer to objects of `ServeApi` and its caller, so a `Call` must not outlive the
    // request.
    World& world;
    // Offer addresses are made by appending "offer/..." directly, so this has to end with a slash.
    const std::string& apiUrl;
    const HttpRequest& request;

    template <class T = int>
    T Number(const std::string& field) const {
        // Text that does not parse ends the request with status 400 instead of passing for 0. `T`
        // sets the range: purchase ids ask for 64 bits, the rest use `int`.
        if (const auto number = engine::ParseNumber<T>(request.Field(field))) {
            return *number;
        }
        throw BadRequest(fmt::format("\"{}\" is not a number", field));
    }

    /// The person on whose behalf the post is made.
    Account Sender(const std::string& field = "player") const {
        std::optional<Account> account = world.accounts.Find(Number(field));
        // House players have accounts too, but nobody posts for them, so their ids are refused
        // just like unknown ones.
        if (!account || IsHouse(account->id)) {
            throw BadRequest(fmt::format("\"{}\" names no player", field));
        }
        // The caller gets its own copy. Changing it stores nothing until it is saved, as
        // `RedeemReferral` does.
        return std::move(*account);
    }
};

/// Anything but a list or an object when the text is not JSON.
Json Parse(std::string_view text) {
    // Returning false would merely drop the deep value and go on parsing, so the callback throws
    // to end the request.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= MaxJsonDepth ? true : throw BadRequest("its JSON is nested too deeply");
    };
    // The last argument turns syntax errors into a discarded value instead of an exception, which
    // leaves it to callers to test the type.
    return Json::parse(text, limitDepth, false);
}

/// A text or number member as text; otherwise empty.
std::string TextOf(const Json& object, const std::string& name) {
    // Searching something that is not an object finds nothing, so the result of a failed parse can
    // be passed in and yields empty text.
    const auto found = object.find(name);
    if (found == object.end()) {
        return {};
    }
    // The number 42 becomes "42"; true, null, lists and objects become empty.
    return found->is_string() ? found->get<std::string>() : found->is_number() ? found->dump() : "";
}

std::string DateText(Millis time) {
    // The division drops the milliseconds, and the fixed offset is right because `gmtime` gives
    // UTC. A time of 0 reads "1970-01-01T00:00:00+00:00".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}+00:00", fmt::gmtime(time / Second));
}

Json Outcome(bool success) {
    return {{"success", success}};
}

// Sign-in

HttpRequest Decrypt(const Options& options, const HttpRequest& request) {
    std::string text;
    try {
        // On an error the text stays empty, and empty text cannot parse to an object, so the check
        // below refuses it.
        text = KW::Crypto::AES::DoDecrypt(request.Field("data"), options.sharedKey);
    } catch (const KW::Crypto::Error&) {
        // Refused below, in the same words as a wrong marker.
    }
    const bool marked = text.starts_with(options.payloadMarker);
    // The marker is cut off before parsing. Without it the result is a null value, so a missing
    // marker and bad JSON both fail the one object test.
    const Json fields = marked ? Parse(text.substr(options.payloadMarker.size())) : Json();
    if (!fields.is_object()) {
        throw BadRequest("it was not encrypted with this server's key and marker");
    }
    // The endpoint is carried over because the route is looked up with the decrypted request.
    HttpRequest plain{request.endpoint};
    for (const auto& field : fields.items()) {
        plain.fields[field.key()] = TextOf(fields, field.key());
    }
    return plain;
}

// The order of the checks matters: a request without a device or under a ban returns before the
// registry is asked, and so leaves `lastPlayerId` as it was.
Json SignIn(const Call& call) {
    World& world = call.world;
    const Registry::Proof proof{call.request.Field("devicekey"), call.request.Field("sdevicekey"),
                                call.request.Field("fbtoken"), call.request.Field("appleauthcode")};
    if (proof.fingerprint.empty()) {
        throw BadRequest("it names no device");
    }
    if (world.levers.banned) {
        return {{"success", false}, {"code", Banned}, {"msg", "This account is banned"}};
    }
    // The registry lives only for this statement, so whatever must last has to be in the objects
    // it is given.
    const auto admission = Registry(world.clock, world.random, world.database, world.accounts).SignIn(proof);
    if (!admission) {
        // Without a Facebook token the refusal counts as Apple's, even if neither proof was sent.
        const int code = proof.facebookToken.empty() ? BadAppleToken : BadFacebookToken;
        return {{"success", false}, {"code", code}, {"msg", "Only the test accounts can sign in here"}};
    }
    const int playerId = admission->account.id;
    world.levers.lastPlayerId = playerId;
    // The comma belongs to the dead port, so the list is right with or without it: 5001 and 5002
    // give "5001,5002", and 5002 alone gives "5002".
    const std::string deadPort = world.levers.deadFirstPort ? fmt::format("{},", world.sockets.DeadPort()) : "";
    return {
        {"success", true},
        {"pid", playerId},
        {"psid", world.sessions.Open(playerId, admission->deviceKey)},
        {"mbkey", admission->deviceKey},
        {"isNew", admission->isNew ? "1" : "0"},
        {"gameHost", "127.0.0.1"},
        {"gamePortAlternatives", deadPort + std::to_string(world.sockets.Port())},
        {"version", world.levers.newestVersion},
        {"privacy", admission->account.acceptedTerms},
    };
}

Json AcceptAgreement(const Call& call) {
    // `Sender` throws before anything is changed if the player is unknown.
    call.world.accounts.Change(call.Sender().id, [](Account& account) { account.acceptedTerms = 1; });
    return Outcome(true);
}

// Catalogues

Json ProductsOf(int offerId) {
    // Offer 0 stands for the products outside any offer, which is what `ListProducts` asks for.
    Json list = Json::array();
    for (const Catalogue::Product& product : Catalogue::Products) {
        if (product.offer == offerId) {
            // The id is the product's place in the whole catalogue, from 1, but the icon is its
            // place in this list, from 0. The catalogue's third product, if it is the first of its
            // offer, has id 3 and icon "0". Reordering the catalogue therefore changes ids. Cents
            // become a decimal price: 199 gives 1.99.
            list.push_back({
                {"id", &product - Catalogue::Products + 1},
                {"externalref", product.storeId},
                {"price", product.cents / 100.0},
                {"chipamount", product.chips},
                {"fakechipamount", product.usualChips},
                {"icon", std::to_string(list.size())},
                {"productgroupid", product.Group()},
                {"desc", product.description},
            });
        }
    }
    return list;
}

Json ListProducts(const Call&) {
    return ProductsOf(0);
}

Json ListOffers(const Call& call) {
    Json list = Json::array();
    for (const Catalogue::Offer& offer : Catalogue::Offers) {
        // The client turns "/offer/" into "/offer2/".
        const std::string url = fmt::format("{}offer/{}.zip", call.apiUrl, offer.artwork);
        // `ServeArtwork` matches the path that the client makes of this address, so both formats
        // have to change together.
        list.push_back({{"offerid", offer.id}, {"designurl", url}, {"offerDefinitions", ProductsOf(offer.id)}});
    }
    return list;
}

Json ListGifts(const Call&) {
    Json list = Json::array();
    for (const std::int64_t price : Catalogue::GiftPrices) {
        // Ids follow the order of the prices: the third gets `FirstGiftId` + 2, as the list holds
        // two entries by then.
        list.push_back({{"id", Catalogue::FirstGiftId + list.size()}, {"chip", price}});
    }
    return list;
}

Json ListMissions(const Call&) {
    Json list = Json::array();
    for (const Missions::Definition& mission : Missions::All) {
        // A mission's id is its index in the definitions, from 0.
        list.push_back({{"id", list.size()}, {"name", mission.name}, {"desc", mission.description}});
    }
    return list;
}

Json ListAvatars(const Call& call) {
    const std::map<int, Millis> owned = call.world.shop.OwnedAvatars(call.Sender().id);
    Json list = Json::array();
    for (int id = 0; id < Catalogue::AvatarCount; ++id) {
        const Catalogue::AvatarTerms terms = Catalogue::TermsOfAvatar(id);
        list.push_back({{"id", id}, {"chip", terms.price}, {"minlevel", terms.level}});
        // Every avatar is listed with its terms, but only an owned one carries a "created" date.
        if (owned.contains(id)) {
            list.back()["created"] = DateText(owned.at(id));
        }
    }
    return list;
}

// Purchases

Json StartPurchase(const Call& call) {
    const auto id = call.world.shop.OpenPurchase(call.Sender().id, call.request.Field("product"));
    // When no purchase could be opened, the id is 0 and "success" is false.
    return {{"success", id.has_value()}, {"transactionid", id.value_or(0)}};
}

Json EndPurchase(const Call& call) {
    const int playerId = call.Sender().id;
    const auto purchaseId = call.Number<std::int64_t>("transactionid");
    // Any code but 0 means that the payment did not go through on the client, so the purchase is
    // cancelled and nothing is read from the receipt.
    if (call.Number("errorcode") != 0) {
        call.world.shop.CancelPurchase(playerId, purchaseId);
        return {{"completed", false}};
    }
    // The store is simulated and no money moves, so there is no key to check the signature against.
    const Json receipt = Parse(call.request.Field("receipt"));
    // The receipt's "data" is itself JSON written as text, hence the second parse. If either level
    // is malformed, the texts below are empty and the purchase is not completed.
    const Json data = Parse(TextOf(receipt, "data"));
    const std::string payment = TextOf(data, "purchaseToken");
    return {
        {"completed", !payment.empty() && !TextOf(receipt, "signature").empty() &&
                          call.world.shop.CompletePurchase(playerId, purchaseId, TextOf(data, "productId"), payment)}};
}

// Other players

Json ShowProfile(const Call& call) {
    // The viewer must be a person, but the target may also be a house player. An unknown target
    // gives an empty object, not an error.
    const int viewerId = call.Sender("source").id;
    const std::optional<Account> account = call.world.accounts.Find(call.Number("target"));
    if (!account) {
        return Json::object();
    }
    return {
        {"PlayerID", account->id},
        {"Nick", account->name},
        {"Money", account->money},
        {"Avatar", account->avatar},
        {"LevelNum", Catalogue::LevelAt(account->xp)},
        {"Country", account->country},
        {"GinCount", account->gins},
        {"KnockCount", account->knocks},
        {"WinCount", account->wins},
        {"LostCount", account->losses},
        {"HighestWin", account->highestWin},
        {"HighestJackPot", account->highestJackpot},
        {"UnderCutCount", account->undercuts},
        {"JackpotCount", account->jackpots},
        {"Relation", static_cast<int>(call.world.friends.RelationOf(viewerId, account->id))},
    };
}

/// The players with the most of something, which each row shows under `key`.
Json Board(std::vector<Account> accounts, const char* key, const std::function<std::int64_t(const Account&)>& figure) {
    // Negating the figure puts the largest first while equal figures still go by ascending id: 500
    // for player 7, 500 for player 3 and 900 for player 9 come out as 9, 3, 7. The list is taken
    // by value, so each board sorts its own copy.
    std::ranges::sort(accounts, {}, [&](const Account& account) { return std::pair(-figure(account), account.id); });
    Json rows = Json::array();
    for (const Account& account : accounts) {
        // Players with nothing to show are left out, so a board may be short or empty. Ranks count
        // rows, so equal figures still get different ranks.
        if (rows.size() < LeaderCount && figure(account) > 0) {
            rows.push_back({
                {"rank", rows.size() + 1},
                {"id", account.id},
                {"nick", account.name},
                {"avatar", account.avatar},
                {"level", Catalogue::LevelAt(account.xp)},
                {"country", account.country},
                {key, figure(account)},
            });
        }
    }
    return rows;
}

Json ShowLeaders(const Call& call) {
    const std::vector<Account> accounts = call.world.accounts.All();
    const auto wonToday = [today = call.world.clock.Today()](const Account& account) {
        // Stored winnings count only if they were made today; a figure from an earlier day is
        // taken as 0 without being reset.
        return (account.winningsDay == today ? account.winnings : 0) + HousePlayers::InventedWinnings(account, today);
    };
    return {
        {"daily", Board(accounts, "money", wonToday)},
        {"general", Board(accounts, "money", &Account::money)},
        {"xp", Board(accounts, "xp", &Account::xp)},
    };
}

Json HandleMessages(const Call& call) {
    Mail& mail = call.world.mail;
    const int playerId = call.Sender("p").id;
    const int otherId = call.Number("t");
    const std::string action = call.request.Field("a");
    // "nm" sends a message, "dc" deletes the conversation and "mb" reads it; any other action is
    // refused with status 400.
    if (action == "nm") {
        return Outcome(mail.Send(playerId, otherId, call.request.Field("m")));
    }
    if (action == "dc") {
        mail.Delete(playerId, otherId);
        return Outcome(true);
    }
    if (action != "mb") {
        throw BadRequest("\"a\" names no action");
    }
    Json thread = Json::array();
    for (const Mail::Message& message : mail.Read(playerId, otherId)) {
        thread.push_back({
            {"mid", message.id},
            {"date", DateText(message.sentAt)},
            {"utcdate", DateText(message.sentAt)},
            {"sender", {{"id", message.sender}}},
            {"unread", message.unread ? 1 : 0},
            {"text", message.text},
        });
    }
    return thread;
}

Json MergeFacebookFriends(const Call& call) {
    const Account player = call.Sender();
    const Json list = Parse(call.request.Field("list"));
    // Only a player with a Facebook identity can merge friends; 0 means there is none.
    if (player.faceId == 0 || !list.is_array()) {
        return Outcome(false);
    }
    for (const Json& entry : list) {
        const auto faceId = engine::ParseNumber<std::int64_t>(TextOf(entry, "id"));
        if (const auto other = call.world.accounts.FindByFaceId(faceId.value_or(0))) {
            call.world.friends.Link(player.id, other->id);
            // The friend made no request, so this is how that side learns of the new link.
            call.world.friends.SendLists(other->id);
        }
    }
    return Outcome(true);
}

Json RedeemReferral(const Call& call) {
    // The codes here are text, unlike the numbers of a failed sign-in.
    const auto refusal = [](const char* code, const char* text) {
        return Json{{"success", false}, {"code", code}, {"msg", text}};
    };
    World& world = call.world;
    Account player = call.Sender();
    std::optional<Account> referrer = world.accounts.FindByReferral(call.request.Field("code"));
    if (!referrer) {
        return refusal("1", "There is no such code");
    }
    // This also guards the saving below: with one account in both copies, the second save would
    // overwrite the first.
    if (referrer->id == player.id) {
        return refusal("2", "That is your own code");
    }
    // A referrer is recorded once and never replaced here, which limits each player to one
    // redeemed code.
    if (player.referrer != 0) {
        return refusal("3", "You have already redeemed a code");
    }
    player.referrer = referrer->id;
    player.money += Catalogue::ReferralReward;
    referrer->money += Catalogue::ReferralReward;
    // Both balances and the friendship are stored together, so a failure cannot reward just one
    // side.
    world.database.Transaction([&] {
        world.accounts.Save(player);
        world.accounts.Save(*referrer);
        world.friends.Link(player.id, referrer->id);
    });
    // Announced after the transaction, so that no one hears of chips that were not stored.
    world.profiles.AnnounceMoney(player, "referral");
    world.profiles.AnnounceMoney(*referrer, "referral");
    return {{"success", true}, {"targetId", referrer->id}, {"avatar", referrer->avatar}, {"name", referrer->name}};
}

// Routing

constexpr struct Route {
    std::string_view endpoint;
    Json (*serve)(const Call&);
} Routes[] = {
    {SignInEndpoint, SignIn},
    {"acceptAgreement", AcceptAgreement},
    {"payment/product", ListProducts},
    {"getAllOffers", ListOffers},
    {"listgift", ListGifts},
    {"getEvents", ListMissions},
    {"listavatar", ListAvatars},
    {"payment/androidstartpay", StartPurchase},
    {"payment/androidendpay", EndPurchase},
    {"profile", ShowProfile},
    {"leaderboard", ShowLeaders},
    {"msg", HandleMessages},
    {"social/mergefbfriends", MergeFacebookFriends},
    {"addRefer", RedeemReferral},
};

HttpAnswer ServeArtwork(const std::string& path) {
    for (const Catalogue::Offer& offer : Catalogue::Offers) {
        // Only names from the catalogue are compared, so the request's text never chooses a file
        // by itself.
        if (path == fmt::format("offer2/{}.zip", offer.artwork)) {
            std::optional<std::string> bundle = Artwork::OfferBundle(offer.artwork);
            if (!bundle) {
                // A known offer whose bundle is missing is the server's failure, so it ends as a
                // server error and not as "not found".
                throw std::runtime_error("the offer's artwork cannot be read");
            }
            return {HttpAnswer::Ok, std::move(*bundle), "application/zip"};
        }
    }
    const std::vector<std::string_view> parts = engine::Split(path, '/');
    const auto faceId = engine::ParseNumber<std::int64_t>(parts[0]);
    // "123/picture" gets a PNG, while "abc/picture" and "123/picture/x" are not found.
    if (faceId && parts.size() == 2 && parts[1] == "picture") {
        return {HttpAnswer::Ok, Artwork::FacePicture(*faceId), "image/png"};
    }
    return {HttpAnswer::NotFound};
}

} // namespace

HttpAnswer ServeApi(World& world, const std::string& apiUrl, const HttpRequest& request) {
    try {
        const HttpRequest plain = request.endpoint == SignInEndpoint ? Decrypt(world.options, request) : request;
        // Logged after decryption, so a sign-in shows its real fields. One that cannot be
        // decrypted is not logged, but unknown endpoints are.
        world.levers.posts.Add({plain.endpoint, plain.fields});
        const Route* route = std::ranges::find(Routes, plain.endpoint, &Route::endpoint);
        if (route == std::end(Routes)) {
            return ServeArtwork(plain.endpoint);
        }
        const Json answer = route->serve({world, apiUrl, plain});
        // Text that is not valid UTF-8 gets replacement characters; by default the library would
        // throw, and one odd name would spoil the whole answer.
        return {HttpAnswer::Ok, answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const BadRequest& error) {
        // `BadRequest` is also a standard exception, so it has to be caught before the general
        // case.
        engine::Log::Warning("Server: refused a request to {}: {}", request.endpoint, error.what());
        return {HttpAnswer::BadRequest};
    } catch (const std::exception& error) {
        engine::Log::Error("Server: a request to {} failed: {}", request.endpoint, error.what());
        return {HttpAnswer::ServerError};
    }
}

} // namespace server
