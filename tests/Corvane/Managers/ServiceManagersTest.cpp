#include <gmock/gmock.h>

#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Corvane/Managers/AppleManager.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Me.h"
#include "Platform/Base/Files.h"
#include "Platform/Data/Preferences.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "support/FacadeTest.h"

using namespace KW;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Takes the first account and agrees to ads.
struct WillingPlayer : SheetPresenter {
    Task<std::optional<size_t>> PickAccount(AccountKind, std::vector<std::string>) override {
        // Counted so that a test can tell a real prompt from a sign-in answered by stored
        // credentials.
        ++prompts;
        co_return 0;
    }
    Task<Consent> AskConsent() override { co_return Consent::Personalised; }

    static inline int prompts = 0;
};

class ServiceManagersTest : public FacadeTest {
protected:
    ServiceManagersTest() {
        WillingPlayer::prompts = 0;
        phone.sheets = std::make_unique<WillingPlayer>();
        Time::SetWall(Time::WallTime(1'750'000'000s));
        Frames();
    }
    // The manager's callback is the process's own, and a test's must not outlive the test.
    ~ServiceManagersTest() override { AdsManager::OnRewardedVideoAvailability = {}; }

    // Runs ten frames and no more, so a task that never finishes fails the test instead of
    // blocking it. Use it only where the answer is due within those frames.
    static bool Await(const Task<bool>& task) {
        Frames(10);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    // Await checks that both tasks finish, but their results are dropped here, so a failed start
    // would show only in the events a test then misses.
    void StartAnalytics() {
        phone.gameAnalytics.Initialize();
        Await(AnalyticsManager::Init());
        Await(AnalyticEvents::Init());
    }

    /// What `action` adds to the event log, each event as "name key=value key=value".
    static std::vector<std::string> EventsOf(const std::function<void()>& action) {
        // Marks where the new entries will begin. This relies on the log only growing while the
        // action runs, since the count is used below as an offset into it.
        const size_t before = EventLog::Recent().size();
        action();
        Frames();
        std::vector<std::string> lines;
        // Kept in a local because the span owns nothing and the loop reads through it.
        const auto events = EventLog::Recent();
        for (const EventLog::Entry& event : std::span(events).subspan(before)) {
            std::string& line = lines.emplace_back(event.name);
            for (const auto& [key, value] : event.fields) {
                // A field may hold one of several types; the visitor prints whichever it is, so
                // expected lines can be written as plain text.
                line += " " + key + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
            }
        }
        return lines;
    }

    StandIns& phone = StandIns::Get();
};

TEST_F(ServiceManagersTest, AServiceThatFailsOrStaysSilentCanStillBeStartedLater) {
    const std::vector<std::pair<StandIn*, Task<bool> (*)()>> services{{&phone.social, FacebookManager::Init},
                                                                      {&phone.analytics, AnalyticsManager::Init},
                                                                      {&phone.remoteValues, RemoteManager::Init},
                                                                      {&phone.ads, AdsManager::Init}};
    for (const auto& [standIn, init] : services) {
        standIn->conduct = Conduct::Fail;
        EXPECT_FALSE(Await(init()));
        standIn->conduct = Conduct::Silent;
        const Task<bool> retry = init();
        Seconds(1);
        EXPECT_FALSE(retry.IsDone());
        standIn->conduct = Conduct::Normal;
        // The same task that was left waiting during the silence now finishes, without another
        // call to Init.
        EXPECT_TRUE(Await(retry));
    }

    phone.notifications.conduct = Conduct::Fail;
    EXPECT_FALSE(Await(PushNotificationManager::Init()));
    EXPECT_TRUE(log.Has("Error check notification settings: "));
    phone.notifications.conduct = Conduct::Normal;
    // The start itself runs inside EventsOf, because the event looked for is sent while it is
    // under way.
    EXPECT_THAT(EventsOf([] { EXPECT_TRUE(Await(PushNotificationManager::Init())); }),
                testing::Contains("unsubscribe topic=togglenotificationtype"));
}

TEST_F(ServiceManagersTest, RemoteValuesComeFromTheSettingsAndFollowUpdates) {
    // A reference to the manager's own record, so the updates pushed below are seen through it.
    const RemoteConfig& config = RemoteManager::RemoteConfig;
    ASSERT_TRUE(Await(RemoteManager::Init()));
    EXPECT_EQ(config.LobbyFlowOrder().size(), 7u);
    EXPECT_EQ(config.SpecialOffers(), (RemoteConfig::OfferVersions{{27, 0}, {28, 0}}));

    phone.remoteValues.PushUpdate({{"auto_play_enabled", "TRUE"}, {"testConfigValue", "7"}});
    Frames(3);
    EXPECT_TRUE(config.AutoPlayEnabled);
    EXPECT_EQ(config.TestConfigValue, 7);

    // The first value is well formed and would switch the option off if values were applied one at
    // a time; "seven" is not a number, so neither is taken.
    phone.remoteValues.PushUpdate({{"auto_play_enabled", "false"}, {"testConfigValue", "seven"}});
    Frames(3);
    EXPECT_TRUE(config.AutoPlayEnabled) << "one bad value keeps the whole record";
}

TEST_F(ServiceManagersTest, MalformedRemoteJsonGivesTheDefaults) {
    // Covers empty and blank text, JSON of the wrong kind, a cut-off object and an object with one
    // bad field. In that last one MinLevel 9 is readable, yet the result is still 3, so the good
    // field is not kept either.
    for (const char* text : {"", " ", "null", "{", "7", R"({"MinLevel": 9, "MinWinStreak": "x"})", R"([1, "x"])"}) {
        RemoteConfig config;
        config.LobbyFlowOrderString = config.StandardOffersString = config.RateConfigString = text;
        EXPECT_TRUE(config.LobbyFlowOrder().empty()) << text;
        EXPECT_EQ(config.StandardOffers(), (RemoteConfig::OfferVersions{{48, 0}})) << text;
        EXPECT_EQ(config.RateConditions().MinLevel, 3) << text;
    }
}

TEST_F(ServiceManagersTest, PromptsAreDueByLevelStreakAndInterval) {
    RemoteConfig config;
    Me& me = Me::Player;
    // The streak stays at 3 while the level goes from 2 to 3, which shows that the level alone
    // holds the prompt back.
    me.CurrentWinStreak = 3;
    me.LevelNumber = 2;
    EXPECT_FALSE(config.ShowRate());
    me.LevelNumber = 3;
    EXPECT_TRUE(config.ShowRate());
    EXPECT_EQ(config.LobbyAdRem(), 0);

    // Starts the three waits at the same moment, so one clock can be used to compare them.
    Me::SetLastRateShowTime(DateTime::Now());
    Me::LastSpecialOfferShowTime = DateTime::Now();
    Me::SetLastLobbyAdShownTime(DateTime::Now());
    // As a restart reads them: the video's wait is kept on the device.
    Preferences::Reload();
    EXPECT_EQ(config.LobbyAdRem(), 600);
    // The special offer and the rating wait 180 s: at 179.5 neither is due, and half a second
    // later both are. The lobby ad waits 600 s, which leaves 420 after those 180.
    Time::Skip(179.5);
    EXPECT_FALSE(config.ShowSpecialOffers() || config.ShowRate());
    EXPECT_TRUE(config.ShowStandardOffers());
    Time::Skip(0.5);
    EXPECT_TRUE(config.ShowSpecialOffers() && config.ShowRate());
    EXPECT_EQ(config.LobbyAdRem(), 420);

    // The prompt is due only while notifications are off.
    EXPECT_TRUE(config.ShowStayUpToDate());
    NotificationStandIn::SetEnabled(true);
    EXPECT_FALSE(config.ShowStayUpToDate());

    // The default limit is six showings: after five another is allowed, after six none. A MaxCount
    // of -1 lifts the limit, so the same count of six passes again.
    me.LobbyAdShownCount = 5;
    EXPECT_TRUE(config.ShowLobbyAd());
    me.LobbyAdShownCount = 6;
    EXPECT_FALSE(config.ShowLobbyAd());
    config.AdsConfigString = R"({"Lobby": {"MaxCount": -1}})";
    EXPECT_TRUE(config.ShowLobbyAd());

    // MaxLevel acts as the level from which referral opens: the player is still at level 3, which
    // is too low, and level 4 is enough.
    config.ReferralConfigString = R"({"MaxLevel": 4})";
    EXPECT_FALSE(config.ReferralAvailable());
    me.LevelNumber = 4;
    EXPECT_TRUE(config.ReferralAvailable());
}

TEST_F(ServiceManagersTest, ASocialSignInAlwaysAnswersAndReusesAValidToken) {
    const auto login = [&](Conduct conduct) {
        // Every callback appends, so a sign-in that answered twice would show as joined words and
        // one that never answered as an empty string.
        std::string heard;
        phone.social.conduct = conduct;
        FacebookManager::Login([&](LoginType, const std::string& token) { heard += token; }, [&] { heard += "cancel"; },
                               [&] { heard += "error"; });
        Frames(3);
        return heard;
    };
    EXPECT_EQ(login(Conduct::Normal), "error") << "not started";
    Await(FacebookManager::Init());
    EXPECT_EQ(login(Conduct::Fail), "error");
    EXPECT_EQ(login(Conduct::Cancel), "cancel");
    EXPECT_EQ(login(Conduct::Normal), "test-token-100001");
    // A service that cancels would give "cancel" if it were asked, so this answer must come from
    // the token already held.
    EXPECT_EQ(login(Conduct::Cancel), "test-token-100001");
    // The clock is set to the very moment of expiry, at which the token already counts as invalid
    // and the service is asked again.
    Time::SetWall(phone.social.CurrentToken()->expiry);
    EXPECT_EQ(login(Conduct::Cancel), "cancel");
}

TEST_F(ServiceManagersTest, AnAppleSignInPromptsOnlyWithoutAuthorisedCredentials) {
    const auto signIn = [] {
        std::string heard;
        AppleManager::SignInWithApple([&](LoginType, const std::string& token) { heard += token; },
                                      [&] { heard += "error"; });
        Frames(10);
        return heard;
    };
    EXPECT_EQ(signIn(), "error") << "not supported";
    phone.appleSignIn.supported = true;
    ASSERT_TRUE(Await(AppleManager::Init()));
    EXPECT_EQ(signIn(), "test-apple-token");
    // Replaces the stored token with a recognisable one, so that reuse can be told from a fresh
    // sign-in, which gives "test-apple-token".
    SettingsManager::SetAppleIdentityToken("old");
    EXPECT_EQ(signIn(), "old");
    EXPECT_EQ(WillingPlayer::prompts, 1);
    // The stored user no longer matches the authorised one, so the stored token is passed over and
    // a new one fetched.
    SettingsManager::SetAppleUserId("somebody else");
    EXPECT_EQ(signIn(), "test-apple-token");
    // Even straight after a successful sign-in, a failing service gives an error and not the
    // earlier token.
    phone.appleSignIn.conduct = Conduct::Fail;
    EXPECT_EQ(signIn(), "error");
}

TEST_F(ServiceManagersTest, FailedAdLoadsBackOffUpToAMinute) {
    std::vector<long> waits;
    double last = 0;
    AdsManager::OnRewardedVideoAvailability = [&](bool) {
        // The exchange stores the present time and gives back the previous one, so each entry is
        // the gap between two reports in whole seconds.
        waits.push_back(std::lround(Time::Now() - std::exchange(last, Time::Now())));
    };
    const Task<bool> start = AdsManager::Init();
    Frames();
    ASSERT_TRUE(start.Result());
    // Set only after the start has succeeded, so that just the later loads fail.
    phone.ads.conduct = Conduct::Fail;
    // The expected waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, and one more second lets
    // the last report arrive.
    Seconds(191);
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
    phone.ads.conduct = Conduct::Normal;
    // One second longer than the longest wait, so at least one new load falls within it.
    Seconds(65);
    EXPECT_TRUE(AdsManager::IsRewardedVideoAvailable());
}

TEST_F(ServiceManagersTest, AVideoThatCannotBeShownSaysWhy) {
    StartAnalytics();
    const auto show = [] {
        std::string heard;
        const auto events = EventsOf([&] {
            AdsManager::ShowRewardedAd({}, {}, [&](const std::string& error) { heard = error; }, {}, {}, "levelup");
            Frames(10);
        });
        for (const std::string& event : events) {
            // The prefix "ad action=" is ten characters long, so the text from there up to "
            // placement" is the action. In "ad action=clicked placement" the search gives 17, and
            // 17 - 10 = 7 characters are "clicked".
            heard += event.starts_with("ad action=") ? " " + event.substr(10, event.find(" placement") - 10) : "";
        }
        return heard;
    };
    // Each case gets one step further than the one before: consent, then the start of the ads,
    // then playing the video, then having another one loaded.
    phone.consent.conduct = Conduct::Fail;
    EXPECT_EQ(show(), "The consent service cannot be reached. clicked failed_show");
    phone.consent.conduct = Conduct::Normal;
    EXPECT_EQ(show(), "AppMax is not initialized clicked");
    Await(AdsManager::Init());
    phone.ads.conduct = Conduct::Fail;
    EXPECT_EQ(show(), "The video could not be played. clicked show");
    EXPECT_EQ(show(), "Rewarded video not available clicked show");
}

TEST_F(ServiceManagersTest, AProductIdCannotOverwriteTheClientsOwnPreferences) {
    // These ids are also used as names of preferences. The value "mine" must survive both the
    // saving and the deleting of a transaction under the same name.
    for (const std::string key : {"__corvane_storage__", "stored_game_count", "lastshowrate"}) {
        Preferences::SetString(key, "mine");
        IAPManager::SaveTransactionId(key, 12);
        EXPECT_EQ(IAPManager::LoadTransactionId(key), 12);
        IAPManager::DeleteTransactionId(key);
        EXPECT_EQ(Preferences::GetString(key), "mine");
    }
    // An ordinary id is stored under its own name. The number does not fit in 32 bits, and the
    // reload makes sure it is read back from what was kept.
    IAPManager::SaveTransactionId("chips_199", 5'000'000'000);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("chips_199"), "5000000000");
}

TEST_F(ServiceManagersTest, TheCatalogueSendsWhatTheDashboardsRead) {
    using Events = AnalyticEvents;
    EXPECT_THAT(EventsOf(Events::LobbyScene), testing::IsEmpty()) << "before the start";
    StartAnalytics();
    Me::Player.Id = 1;
    Me::SetStoredGameCount(2);
    // Fields shared by several game events. Expected lines list their keys alphabetically, so this
    // block falls after bw_duration and before bw_game_result.
    const std::string game = "bw_game_bet=200 bw_game_lobby=Garden bw_game_mode=joker_rush";

    // Each case pairs one call with every line it must log. A single call can feed several
    // services in different forms: a price of 4.99 goes out as amount=499 in one event and as 4.99
    // in the others.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases{
        {[] { Events::PurchaseSuccess(4.99f, "chips_499", "store"); },
         {"business amount=499 cart_type=store currency=USD item_id=chips_499 item_type=coin",
          "purchase content_type=coin currency=USD price=4.99 source=store",
          "af_purchase af_content_type=coin af_currency=USD af_quantity=1 af_revenue=4.99"}},
        {[] { Events::PurchaseFailed("store", "p", -1); },
         {"design id=Purchase_Fail:store:p value=-1",
          "bw_purchase_failed bw_error_code=-1 bw_product_id=p bw_source=store"}},
        {[] { Events::Sink(Events::ItemType::GameItem, Events::ItemId::Avatar, 50); },
         {"resource amount=50 currency=coin flow=sink item_id=Avatar item_type=GameItem",
          "bw_resource_lose bw_amount=50 bw_id=Avatar bw_type=GameItem"}},
        {[] { Events::EmoteSend(2, 3, 100); },
         {"design id=Emotes:Animated:3 value=100", "bw_emotes bw_index=3 bw_price=100 bw_type=Animated"}},
        {[] { Events::LoginError("Guest", "-10", "offline"); },
         {"error message=$Login_Error:Guest:-10:offline severity=error",
          "bw_login_error bw_error_code=-10 bw_type=Guest",
          "bw_int_login_error bw_error_code=-10 bw_error_response=offline bw_type=Guest"}},
        {[] { Events::AdImpression({"net", "unit", "REWARDED", 0}); },
         {"ad_impression ad_format=REWARDED ad_platform=appmax ad_source=net ad_unit_name=unit currency=USD value=0"}},
        {[] { Events::TableJoin("Garden", true, true, true, "50", "playnow", "200"); },
         {"design id=Table_Join:Garden_50:straight_gin_joker_rush:playnow",
          "bw_table_join " + game + " bw_game_score=50 bw_game_type=straight_gin bw_source=playnow"}},
        {[] { Events::GameStarted("Garden", false, true, true, "50", "playnow", "200", true); },
         {"design id=Game_Start:Garden_50:knock_gin_joker_rush:playnow",
          "bw_game_started " + game + " bw_game_score=50 bw_game_type=knock_gin",
          "bw_game_started_2 " + game + " bw_game_score=50 bw_game_type=knock_gin"}},
        {[] { Events::GameIncomplete("Garden", false, true, true, "50", false, 3, 1.5f, "200", false); },
         {"design id=Game_Incomplete:Garden_50:knock_gin_joker_rush:lose:3 value=1.5",
          "bw_game_incomplete bw_duration=1.5 " + game +
              " bw_game_result=opponent bw_game_score=50 bw_game_type=knock_gin bw_round_count=3"}},
    };
    for (const auto& [action, expected] : cases) {
        // Whole lists are compared, so an extra, missing or reordered event fails as well as a
        // wrong field.
        EXPECT_EQ(EventsOf(action), expected);
    }
}

TEST_F(ServiceManagersTest, OnlyWebLinksReachTheBrowserAndAsOneArgument) {
    const std::filesystem::path browser = data / "browser";
    // The script writes down how many arguments it got and the first of them. It writes to a
    // temporary file and renames it, so the wait below never sees a half-written result.
    Files::WriteAtomically(browser, "#!/bin/sh\necho \"$# $1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    phone.links.browser = browser;

    // No scheme, schemes other than the web's, something that looks like an option, and a web
    // address with a line break in it.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://a\nb"}) {
        EXPECT_FALSE(phone.links.Open(url)) << url;
    }
    // The characters $, ( and ; mean something to a shell; the count of 1 and the unchanged text
    // show that none interpreted them.
    ASSERT_TRUE(phone.links.Open("https://localhost/?a=$(id);b"));
    // The script is a process of its own and finishes in its own time, so frames run until its
    // file appears.
    while (!std::filesystem::exists(data / "browser.out")) {
        Frames();
    }
    EXPECT_EQ(Files::Read(data / "browser.out"), "1 https://localhost/?a=$(id);b\n");
}

} // namespace
