/*
 * Runs the web client against a scripted server that records what it is asked. The fixture points
 * the configuration at that server and sets player 7, so each test can compare the posted text,
 * the parsed result and the number of requests. That number shows whether an answer came from the
 * cache or a download was tried again. Time is moved by hand, which lets time-outs and cache
 * periods pass at once. The missions tests at the end add the event texts that a mission needs
 * before it can be listed.
 */
#include "Corvane/Api.h"

#include <gmock/gmock.h>

#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/Http.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/Util/Crypto.h"
#include "Corvane/Util/Json.h"
#include "support/FacadeTest.h"
#include "support/ScriptedWeb.h"
#include "support/Zip.h"

using namespace KW;
using testing::ElementsAre;

namespace {

class ApiTest : public FacadeTest {
protected:
    ApiTest() {
        Config().SetApiUrl(web.Url());
        // Shows up as `player=7` or `p=7` in the posts expected below.
        Me::Player.Id = 7;
        // Nothing is cached during the first second.
        Seconds(1.1);
    }

    /// How many requests the call makes.
    template <class T>
    std::size_t RequestsOf(Task<T> (*call)()) {
        // The server's record keeps growing, so the difference is what counts; 0 means that the
        // cache answered.
        const std::size_t before = web.Requests().size();
        AwaitHttp(call());
        return web.Requests().size() - before;
    }

    // Gives the last request as path, question mark and body, without the client facts that must
    // end it. The answer plays no part, so most calls need no scripted reply. If the facts are
    // missing, the expectation fails and the whole text is returned.
    template <class T>
    std::string PostOf(const Task<T>& task) {
        AwaitHttp(task);
        const std::string post = web.Requests().back().path + "?" + web.Requests().back().body;
        const std::string clientFacts = fmt::format("&clientversion={}&clienttype=1", R::ClientVersionCode());
        EXPECT_THAT(post, testing::EndsWith(clientFacts));
        return post.substr(0, post.find(clientFacts));
    }

    ScriptedWeb web;
};

TEST_F(ApiTest, TheSignInTravelsOnlyAsCipherText) {
    web.On("auth/mobile", {R"({"success":true,"pid":"12","isNew":1,"privacy":0,"gamePortAlternatives":"5050, 443"})"});
    const LoginResult result = AwaitHttp(Http::Auth({{"fbtoken", "t"}}));

    const httplib::Request request = web.Requests().at(0);
    // Everything has to be inside `data`: a field sent in the clear beside it would make a second
    // parameter.
    ASSERT_EQ(request.params.size(), 1u);
    EXPECT_EQ(Crypto::AES::DoDecrypt(request.get_param_value("data"), Config().sharedKey),
              fmt::format(R"({}{{"fbtoken":"t","devicekey":"{}","sdevicekey":null,"clientversion":{},"clienttype":1}})",
                          Config().payloadMarker, DeviceKey::Value(), R::ClientVersionCode()));
    EXPECT_GT(R::ClientVersionCode(), 0);
    EXPECT_EQ(result.LoginError(), LoginErrorType::None);
    // The answer mixes its types: the id comes as text and becomes a number, `isNew` comes as a
    // number and becomes text, and the ports are cut from one string, with the space after the
    // comma ignored.
    EXPECT_EQ(result.PlayerId, 12);
    EXPECT_EQ(result.IsNew, "1");
    EXPECT_EQ(result.Privacy, 0);
    EXPECT_THAT(result.GamePorts(), ElementsAre(5050, 443));
}

TEST_F(ApiTest, EveryFailedSignInHasItsCode) {
    // A code given by the server is kept. An answer without success or code, an unreadable one, a
    // player id of the wrong type and a server error all end as -13.
    const std::pair<ScriptedWeb::Reply, int> cases[] = {
        {{R"({"code":-3})"}, -3},
        {{"{}"}, -13},
        {{""}, -13},
        {{"<html>"}, -13},
        {{R"({"success":true,"pid":{}})"}, -13},
        {{.status = 500}, -13},
    };
    for (const auto& [reply, code] : cases) {
        web.On("auth/mobile", reply);
        const LoginResult result = AwaitHttp(Http::Auth());
        EXPECT_FALSE(result.Success) << reply.body;
        EXPECT_EQ(static_cast<int>(result.LoginError()), code) << reply.body;
    }
    // Nothing normally listens on this port, so the connection itself fails, which is told apart
    // from a bad answer.
    Config().SetApiUrl("http://127.0.0.1:1");
    EXPECT_EQ(AwaitHttp(Http::Auth()).LoginError(), LoginErrorType::NoInternet);
}

TEST_F(ApiTest, TheTimeOutBoundsPlainRequestsAndDownloadsToo) {
    // The server takes the request and holds its answer back, so only the time-out can end the two
    // calls.
    web.On("listgift", {.stall = true});
    const auto gifts = Api::GetGifts();
    const auto picture = Http::GetTexture(web.Url("listgift"));
    // Both calls are under way before the clock moves, so a single step beyond the limit has to
    // finish them both.
    MainLoop::Step(Config().requestTimeout + 1);
    ASSERT_TRUE(gifts.IsDone() && picture.IsDone());
    EXPECT_TRUE(gifts.Result().RequestFailed);
    EXPECT_FALSE(picture.Result());
}

TEST_F(ApiTest, PostsCarryTheirFieldsInOrder) {
    SettingsManager::SetLastDeviceKey("k");
    Lobbies::CurrentLobbyId = "2";
    // More than 32 bits can hold, as is the transaction id further down.
    Me::Player.Money = 5'000'000'000;
    EXPECT_EQ(PostOf(Api::GetOffers()), "/getAllOffers?player=7&roomid=2&money=5000000000&locale=en");
    Lobbies::CurrentLobbyId.reset();
    // Without a lobby the field is left out altogether, not sent empty.
    EXPECT_EQ(PostOf(Api::GetOffers()), "/getAllOffers?player=7&money=5000000000&locale=en");
    EXPECT_EQ(PostOf(Api::GetPrivateMessages(9)), "/msg?p=7&a=mb&t=9&n=True");
    // The spaces at both ends are trimmed and the rest is encoded: `&` becomes `%26`, the inner
    // space `+`, and `é` its two UTF-8 bytes `%C3%A9`.
    EXPECT_EQ(PostOf(Api::SendPrivateMessage(9, " a&b é ")), "/msg?p=7&a=nm&m=a%26b+%C3%A9&t=9&n=True");
    EXPECT_EQ(PostOf(Api::StartTransaction("p", std::nullopt)),
              "/payment/androidstartpay?player=7&devicekey=k&product=p");
    // The order is that of the endpoint, not of the arguments: the error code 0 goes before the
    // transaction id 5.
    EXPECT_EQ(PostOf(Api::EndTransaction("r", 5, 0, "p")),
              "/payment/androidendpay?player=7&devicekey=k&receipt=r&errorcode=0&transactionid=5");
    // Just the array under `data` is sent, so `[1]` becomes `%5B1%5D`.
    EXPECT_EQ(PostOf(Api::MergeFacebookFriends(JsonValue::Parse(R"({"data":[1]})"))),
              "/social/mergefbfriends?list=%5B1%5D&player=7");

    web.On("payment/androidstartpay", {R"({"success":true,"transactionid":5000000000})"});
    EXPECT_EQ(AwaitHttp(Api::StartTransaction("p", "store")).ToLong("transactionid"), 5'000'000'000);
}

TEST_F(ApiTest, AnAnswerIsCachedForItsPeriodAndItsPlayer) {
    web.On("leaderboard", {R"({"daily":[{"nick":"old","name":"Ada"}]})"});
    web.On("listavatar", {"[]"});
    EXPECT_EQ(RequestsOf(&Api::GetLeaderBoard), 1u);
    // The answer is still cached after 298 s, and 3 s later, at 301, it has to be fetched again.
    Seconds(298);
    EXPECT_EQ(RequestsOf(&Api::GetLeaderBoard), 0u);
    // `Nick` is filled from `name`, even though the answer has a `nick` as well.
    EXPECT_EQ(AwaitHttp(Api::GetLeaderBoard()).Daily.at(0).Nick, "Ada");
    Seconds(3);
    EXPECT_EQ(RequestsOf(&Api::GetLeaderBoard), 1u);
    // The answer fetched just before is still fresh, but it belongs to player 7.
    Me::Player.Id = 8;
    EXPECT_EQ(RequestsOf(&Api::GetLeaderBoard), 1u);

    EXPECT_EQ(RequestsOf(&Api::GetAvatarList), 1u);
    // An empty list is a valid answer and is cached like any other.
    EXPECT_EQ(RequestsOf(&Api::GetAvatarList), 0u);
    Api::ClearAvatarCache();
    EXPECT_EQ(RequestsOf(&Api::GetAvatarList), 1u);
}

TEST_F(ApiTest, AFailureIsNeitherCachedNorTakenForAnEmptyList) {
    // Two entries stand for an earlier good answer; both failures below must leave them alone.
    Products::List.resize(2);
    EXPECT_TRUE(AwaitHttp(Api::GetProducts()).RequestFailed);
    // Readable JSON, but not the list that is expected. This throws, while the missing reply above
    // is reported through `RequestFailed`.
    web.On("payment/product", {"{}"});
    EXPECT_THROW(AwaitHttp(Api::GetProducts()), JsonError);
    EXPECT_EQ(Products::List.size(), 2u);

    web.On("payment/product", {R"([{"chip":5000,"externalref":"a","android_product":"b","ios_product":null}])"});
    EXPECT_FALSE(AwaitHttp(Api::GetProducts()).RequestFailed);
    ASSERT_EQ(Products::List.size(), 1u);
    EXPECT_EQ(Products::List[0].ChipAmount, 5000);
    // The reference comes from `android_product`, not from `externalref`.
    EXPECT_EQ(Products::List[0].ExternalRefCode, "b");
}

/// Every caller hears which request went wrong, and a cached one keeps nothing, so that the next call asks again.
TEST_F(ApiTest, AnAnswerThatCannotBeReadNamesItsEndpointAndIsNotCached) {
    // The wrappers drop the different result types, so that all calls fit into one table.
    const std::vector<std::pair<const char*, std::function<Task<>()>>> calls = {
        {"acceptAgreement", []() -> Task<> { co_await Api::AcceptAgreement(7); }},
        {"payment/product", []() -> Task<> { co_await Api::GetProducts(); }},
        {"getAllOffers", []() -> Task<> { co_await Api::GetOffers(); }},
        {"leaderboard", []() -> Task<> { co_await Api::GetLeaderBoard(); }},
        {"getEvents", []() -> Task<> { co_await Api::GetMissionsInfo(); }},
        {"profile", []() -> Task<> { co_await Api::GetProfile(9); }},
        {"listavatar", []() -> Task<> { co_await Api::GetAvatarList(); }},
        {"listgift", []() -> Task<> { co_await Api::GetGifts(); }},
        {"msg", []() -> Task<> { co_await Api::GetPrivateMessages(9); }},
        {"msg", []() -> Task<> { co_await Api::SendPrivateMessage(9, "hi"); }},
        {"msg", []() -> Task<> { co_await Api::DeletePrivateMessages(9); }},
        {"social/mergefbfriends", []() -> Task<> { co_await Api::MergeFacebookFriends(JsonValue::Parse("{}")); }},
        {"addRefer", []() -> Task<> { co_await Api::SubmitRedeem("CODE"); }},
        {"payment/androidstartpay", []() -> Task<> { co_await Api::StartTransaction("p", std::nullopt); }},
        {"payment/androidendpay", []() -> Task<> { co_await Api::EndTransaction("r", 5, 0, "p"); }},
    };
    for (const auto& [endpoint, call] : calls) {
        SCOPED_TRACE(endpoint);
        // One answer breaks off in the middle, the other is not JSON at all.
        for (const char* garbled : {R"({"list":[{"id")", "<html>busy</html>"}) {
            web.On(endpoint, {garbled});
            const std::size_t before = web.Requests().size();
            EXPECT_THAT([&] { AwaitHttp(call()); }, testing::ThrowsMessage<JsonError>(
                                                        testing::HasSubstr(fmt::format("the answer to {}", endpoint))));
            // Exactly one more each time: the bad answer is not asked for again by the same call,
            // and the second round is not served from a cached first one.
            EXPECT_EQ(web.Requests().size(), before + 1);
        }
    }
}

TEST_F(ApiTest, ABundleIsDownloadedOnceForEachVersion) {
    web.On("offer.zip", {OfferBundle()});
    for (const std::uint32_t version : {1, 1, 2}) {
        EXPECT_TRUE(AwaitHttp(Http::GetAssetBundle(web.Url("offer.zip"), version)));
    }
    // The version is part of what is cached: the second call for version 1 downloads nothing, and
    // version 2 does.
    EXPECT_EQ(web.Requests().size(), 2u);

    for (const auto& cached : std::filesystem::directory_iterator(data / "bundles")) {
        // Ten bytes are too few for a whole archive, so the cached copy is damaged and the call
        // below has to succeed in spite of it.
        std::filesystem::resize_file(cached, 10);
    }
    EXPECT_TRUE(AwaitHttp(Http::GetAssetBundle(web.Url("offer.zip"), 1)));
}

TEST_F(ApiTest, AFailedDownloadIsTriedThreeTimesAndABadBundleOnce) {
    EXPECT_FALSE(AwaitHttp(Http::GetAssetBundle(web.Url("absent.zip"), 0)));
    EXPECT_EQ(web.Requests().size(), 3u);
    EXPECT_TRUE(log.Has("Retrying... (3/3)"));

    web.On("bad.zip", {"junk"});
    EXPECT_FALSE(AwaitHttp(Http::GetAssetBundle(web.Url("bad.zip"), 0)));
    // One more than the three tries above. The junk arrived in full, so downloading it again is
    // not attempted.
    EXPECT_EQ(web.Requests().size(), 4u);
    EXPECT_TRUE(log.Has("Error loading AssetBundle: "));
}

TEST_F(ApiTest, APictureIsResizedAndCutToACircle) {
    web.On("face", {Bitmap{40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 255)}.EncodePng()});
    // With just one size given the picture keeps its 40 pixels.
    EXPECT_EQ(AwaitHttp(Http::GetTexture(web.Url("face"), 20)).value().width, 40);

    const Bitmap face = AwaitHttp(Http::GetTexture(web.Url("face"), 20, 20, true)).value();
    // Four bytes a pixel with alpha last: for (0, 10) in a picture 20 wide that is (10 * 20 + 0) *
    // 4 + 3 = 803.
    const auto alpha = [&](int x, int y) { return face.pixels.at((y * 20 + x) * 4 + 3); };
    // Fits a circle around (10, 10) with radius 10, edge included: (0, 10) lies at a squared
    // distance of 100 and stays, while (0, 9) lies at 101 and is cut.
    EXPECT_EQ(alpha(0, 10), 255);
    EXPECT_EQ(alpha(0, 9), 0);
}

class MissionsTest : public ApiTest {
protected:
    // Just the first text has a name. An id without a text here, such as 99 below, is not listed.
    MissionsTest() { web.On("getEvents", {R"([{"id":1,"name":"Gin"},{"id":2},{"id":3},{"id":4},{"id":5}])"}); }

    static void Receive(const std::string& missions) {
        Missions::Update({{"start", 1000}, {"event", Json::parse(missions)}});
    }

    static void Settle() {
        // Finishes the request for the texts, then runs frames so that the waiting update can fill
        // the list.
        DrainHttp();
        Frames();
    }

    static std::vector<int> Ids(const Missions::MissionList& missions) {
        std::vector<int> ids;
        for (const auto& mission : missions) {
            ids.push_back(mission->Id);
        }
        return ids;
    }
};

TEST_F(MissionsTest, SortByStatusThenRatioThenEnd) {
    Receive(
        R"([{"i":1,"s":2},{"i":2,"p":5,"c":0,"t":1119},{"i":3,"c":4,"t":1001},{"i":4,"p":3,"c":4},{"i":5,"s":1},{"i":99}])");
    Settle();
    // Status 1 comes first and status 2 last. Between them mission 4 leads with 3/4. Mission 3 has
    // no progress, and the 5 of 0 of mission 2 counts as no ratio either, so the earlier end, 1001
    // before 1119, puts 3 ahead of 2.
    EXPECT_THAT(Ids(Missions::SortedList()), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_EQ(Missions::List.at(0)->Title, "Gin");
    // `List` keeps the order of the message, so this is mission 2. From 1000 to 1119 are 119
    // minutes, rounded to 2 hours.
    EXPECT_EQ(Missions::List.at(1)->EndTimeHr(), 2);
    MainLoop::Step(120);
    // Mission 3 had one minute left and two have passed; the result stops at 0 and does not go
    // negative.
    EXPECT_EQ(Missions::List.at(2)->EndTimeMin(), 0);
}

TEST_F(MissionsTest, OfOverlappingMessagesOnlyTheNewerFillsTheList) {
    Receive(R"([{"i":1,"p":2}])");
    Settle();
    // Long enough for the cached texts to run out.
    Seconds(1001);

    // Both wait for the texts, and so both ask for them.
    const std::size_t requestsBefore = web.Requests().size();
    Receive(R"([{"i":1,"p":3},{"i":2}])");
    Receive(R"([{"i":1,"p":4},{"i":3,"p":1}])");
    Settle();
    ASSERT_EQ(web.Requests().size(), requestsBefore + 2);
    EXPECT_THAT(Ids(Missions::List), ElementsAre(1, 3));
    // Mission 3 is new rather than changed, so it is not among the updated ones.
    EXPECT_THAT(Ids(Missions::UpdatedList()), ElementsAre(1));
    // The 2 comes from the first message. The 3 of the overtaken one never reached the list, or it
    // would stand here.
    EXPECT_EQ(Missions::List.at(0)->OldProgress, 2);
}

} // namespace
