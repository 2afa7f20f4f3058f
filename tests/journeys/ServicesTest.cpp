#include "Corvane/Corvane.h"
#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/Http.h"
#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AppleManager.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Managers/HelpShiftManager.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Products.h"
#include "Corvane/R.h"
#include "Corvane/ToModel.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Platform/Base/Files.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "support/Journey.h"

using server::HttpFault;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both paths serve two purposes: they pick the posts to inspect and name the calls that a fault
// spoils. The first opens a transaction, the second closes it.
constexpr const char* StartPay = "payment/androidstartpay";
constexpr const char* EndPay = "payment/androidendpay";
// The balance that credits are measured from, so it has to match what the server gives a new
// player.
constexpr int64_t StartingChips = 5000;

/// The managers, their sheets and the local server, with no scene of the game in between.
class ServicesTest : public Journey {
protected:
    // The scene is registered and chosen here because the options must be in place before a test
    // calls Launch. It holds the Corvane node and a plain room on a canvas.
    ServicesTest() {
        options.scene = "services";
        Scenes::Register(options.scene, [](Node& root) {
            root.AddChild("Corvane").Add<Corvane>();
            ui::AddRoom(Canvas::Create(root, "Room").GetNode());
        });
    }

    template <class T>
    T Await(const Task<T>& task, double seconds = Patience) {
        // The result is read after the wait, so a task that is still running at the limit has
        // nothing to hand over yet.
        WaitUntil("the task is done", [&] { return task.IsDone(); }, seconds);
        return task.Result();
    }

    // No scene signs the player in here, so this stores the player's id and the device key itself.
    // Tests pass a provider's token as credentials, or nothing. A refused login is reported with
    // the server's error, and the test goes on.
    LoginResult Authenticate(Dynamic credentials = {}) {
        const LoginResult login = Await(Http::Auth(std::move(credentials)));
        EXPECT_TRUE(login.Success) << login.InternalError;
        Me::Player.Id = login.PlayerId;
        SettingsManager::SetLastDeviceKey(login.DeviceKey);
        return login;
    }

    // With no event for the service the fields come back empty, so a comparison fails plainly
    // instead of reading the end of an empty list.
    static EventLog::Fields LastEvent(std::string_view service) {
        const auto events = EventLog::Recent(service);
        return events.empty() ? EventLog::Fields() : events.back().fields;
    }
};

// Adds a ready store and shorthand for what a purchase leaves behind: posts, chips, pending
// products and stored transaction ids.
class PurchaseTest : public ServicesTest {
protected:
    // The order matters: the managers exist after the launch, and the store starts for a player
    // who is already signed in.
    void OpenStore() {
        Launch();
        Authenticate();
        ASSERT_TRUE(Await(IAPManager::Init()));
    }

    // Index 0 is the usual purchase; index 1 serves where a second product must be told apart from
    // it. A list that is too short throws.
    static const Products::Product& Product(size_t index = 0) { return Products::List.at(index); }
    static const std::string& Id(size_t index = 0) { return Product(index).ExternalRefCode; }
    // Returned by reference, so assigning to it changes how the store behaves from then on.
    static Conduct& Store() { return StandIns::Get().purchases.conduct; }
    // Chips gained since the account was new, over all runs of the test. A balance of 5000 gives
    // 0.
    int64_t Credited() const { return Server().Money(PlayerId()) - StartingChips; }

    // The buy is started before the tap, since it is the buy that opens the sheet with the button.
    // Paying gives true, closing or deferring gives false.
    bool Buy(std::string_view button) {
        const Task<bool> buy = IAPManager::BuyProduct(Id());
        Tap(button);
        return Await(buy);
    }

    /// The error code of each closing call.
    std::vector<std::string> Closings() const {
        std::vector<std::string> codes;
        // In these tests "0" closes a paid purchase and "2" one that was cancelled or that the
        // store failed.
        for (const auto& post : Server().Posts(EndPay)) {
            codes.push_back(post.fields.at("errorcode"));
        }
        return codes;
    }

    /// The purchase that an earlier run left is closed under its own transaction, and credited once.
    void ExpectSettlementAtStart() {
        OpenStore();
        // The store lets go of a purchase once it is confirmed, so an empty list means that the
        // closing call and the credit can be checked.
        WaitUntil("it is confirmed", [] { return PurchaseStandIn::PendingProducts().empty(); });
        // Posts are counted per run while the balance carries over: the earlier run opened the
        // transaction, and this one must not open another.
        EXPECT_THAT(Server().Posts(StartPay), IsEmpty());
        EXPECT_THAT(Closings(), ElementsAre("0"));
        EXPECT_EQ(Credited(), Product().ChipAmount);
        EXPECT_EQ(IAPManager::LoadTransactionId(Id()), 0);
    }
};

TEST_F(PurchaseTest, APaymentIsCreditedHoweverLongThePlayerTakes) {
    OpenStore();
    EXPECT_EQ(Product().LocalizedPrice, fmt::format("${:.2f}", Product().Price));
    const Task<bool> buy = IAPManager::BuyProduct(Id());
    // Asked for while the first is still open, this buy gets no transaction of its own. It ends
    // along with the first, which is why one opening, one closing and one credit are expected
    // below.
    const Task<bool> second = IAPManager::BuyProduct(Id(1));
    WaitForText("No money is charged");
    // Longer than the 30 seconds or so after which a silent store is given up, so a sheet on view
    // must hold off the time-out.
    Step(35);
    EXPECT_FALSE(buy.IsDone());
    // Read before paying, because the stored id is back to 0 once the purchase is closed.
    const int64_t transaction = IAPManager::LoadTransactionId(Id());
    Tap("PayButton");

    EXPECT_TRUE(Await(buy));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_EQ(Server().Posts(StartPay).size(), 1u);
    ASSERT_THAT(Closings(), ElementsAre("0"));
    const auto closing = Server().Posts(EndPay)[0].fields;
    EXPECT_EQ(closing.at("transactionid"), std::to_string(transaction));
    EXPECT_THAT(closing.at("receipt"), testing::MatchesRegex(R"(\{"data":".*","signature":"simulated"\})"));
    EXPECT_EQ(Credited(), Product().ChipAmount);
    EXPECT_THAT(PurchaseStandIn::PendingProducts(), IsEmpty());
    EXPECT_EQ(IAPManager::LoadTransactionId(Id()), 0);
}

TEST_F(PurchaseTest, EveryKindOfFailureEndsTheBuyAndCreditsNothing) {
    OpenStore();
    EXPECT_FALSE(Await(IAPManager::BuyProduct("no_such_product")));
    // These faults strike while the transaction is being opened, before any payment, so there is
    // nothing to close and no closing call is expected.
    for (const auto kind : {HttpFault::Kind::ServerError, HttpFault::Kind::Garbage}) {
        Server().SetFault(StartPay, {.kind = kind, .count = 1});
        EXPECT_FALSE(Await(IAPManager::BuyProduct(Id())));
    }
    EXPECT_THAT(Closings(), IsEmpty());

    EXPECT_FALSE(Buy("PaymentCloseButton"));
    Store() = Conduct::Fail;
    EXPECT_FALSE(Await(IAPManager::BuyProduct(Id())));
    EXPECT_THAT(Closings(), ElementsAre("2", "2"));
    // The store still fails here, and now the answer to the closing call is unreadable as well.
    // The buy must end all the same and leave no transaction id behind.
    Server().SetFault(EndPay, {.kind = HttpFault::Kind::Garbage});
    EXPECT_FALSE(Await(IAPManager::BuyProduct(Id())));

    EXPECT_EQ(Credited(), 0);
    EXPECT_EQ(IAPManager::LoadTransactionId(Id()), 0);
}

TEST_F(PurchaseTest, ADeferredPaymentEndsTheBuyAndArrivesAtTheNextStart) {
    InEarlierRun([this] {
        OpenStore();
        EXPECT_FALSE(Buy("DeferButton"));
        // A deferred payment is not yet decided, so nothing is closed. The transaction stays
        // stored for the next run to settle.
        EXPECT_THAT(Closings(), IsEmpty());
    });
    ExpectSettlementAtStart();
}

TEST_F(PurchaseTest, APaymentAfterTheTimeOutIsSettledAtTheNextStart) {
    InEarlierRun([this] {
        OpenStore();
        Store() = Conduct::Silent;
        const Task<bool> buy = IAPManager::BuyProduct(Id());
        // The time-out lies between 29.5 and 30.5 seconds: the buy is still running here and has
        // failed within the next second.
        Step(29.5);
        EXPECT_FALSE(buy.IsDone());
        EXPECT_FALSE(Await(buy, 1));
        // The sheet outlives the buy. Paying now yields a purchase that no buy is waiting for, and
        // this run sends no closing call for it.
        Store() = Conduct::Normal;
        Tap("PayButton");
        Step(1);
        EXPECT_THAT(Closings(), IsEmpty());
    });
    ExpectSettlementAtStart();
}

TEST_F(PurchaseTest, AClientKilledBeforeTheServerHearsOfThePaymentIsCreditedOnce) {
    InEarlierRun([this] {
        OpenStore();
        // The closing call gets stuck, so the player has paid but the server has credited nothing
        // when the client dies.
        Server().SetFault(EndPay, {.kind = HttpFault::Kind::Stall});
        IAPManager::BuyProduct(Id()).Forget();
        Tap("PayButton");
        EXPECT_EQ(Credited(), 0);
        Crash();
    });
    // The second run settles the purchase. The third finds nothing left to close and the same
    // balance, which shows that it was credited once.
    InEarlierRun([this] { ExpectSettlementAtStart(); });
    OpenStore();
    Step(1);
    EXPECT_THAT(Closings(), IsEmpty());
    EXPECT_EQ(Credited(), Product().ChipAmount);
}

TEST_F(PurchaseTest, AClientKilledBeforeItHearsOfTheCreditIsNotCreditedAgain) {
    InEarlierRun([this] {
        OpenStore();
        IAPManager::BuyProduct(Id()).Forget();
        const Vec2 pay = WaitForPressPoint("PayButton");
        // Pressed and released directly, then watched until the balance rises, to stop the client
        // in the narrow gap after the server's credit and before the store's confirmation. The
        // pending product checked below proves that the gap was hit.
        Game().Pointer(pay, true);
        Game().Pointer(pay, false);
        WaitUntil("the server has paid out", [this] { return Credited() > 0; });
        EXPECT_THAT(PurchaseStandIn::PendingProducts(), ElementsAre(Id()));
        Crash();
    });
    ExpectSettlementAtStart();
}

TEST_F(PurchaseTest, BuyingAgainFinishesAPaymentThatTheServerDidNotCloseBeforeTakingTheNext) {
    OpenStore();
    // An answer that cannot be read tells no more than one that never came: the payment was made all the same.
    for (const auto kind : {HttpFault::Kind::ServerError, HttpFault::Kind::Garbage}) {
        // One closing call is spoiled. The buy ends as unconfirmed, and the next buy of the same
        // product must first finish that payment and then take its own.
        Server().SetFault(EndPay, {.kind = kind, .count = 1});
        const Task<IAPManager::BuyResult> unanswered = IAPManager::Buy(Id());
        Tap("PayButton");
        EXPECT_EQ(Await(unanswered), IAPManager::BuyResult::Unconfirmed);
        EXPECT_TRUE(Buy("PayButton"));
    }
    // Two kinds of fault, each with one unanswered and one normal purchase, make four credits.
    EXPECT_EQ(Credited(), 4 * Product().ChipAmount);
    EXPECT_THAT(Closings(), Each("0"));
    EXPECT_THAT(PurchaseStandIn::PendingProducts(), IsEmpty());
}

TEST_F(PurchaseTest, ABuyThatTimedOutWhileOpeningLeavesTheNextOneAlone) {
    settings = R"({"requestTimeout": 0})";
    OpenStore();
    // The answer comes after 33 seconds, but the buy gives up within 31. The 5 seconds stepped
    // below carry the clock past 33, so the late answer arrives while the next buy is open. It
    // must neither open a second sheet nor store a transaction for the first product.
    Server().SetFault(StartPay, {.kind = HttpFault::Kind::Delay, .delayMs = 33'000, .count = 1});
    EXPECT_FALSE(Await(IAPManager::BuyProduct(Id()), 31));

    const Task<bool> next = IAPManager::BuyProduct(Id(1));
    Step(5);
    EXPECT_EQ(inspect::FindAll("PaymentSheet").size(), 1u);
    EXPECT_EQ(IAPManager::LoadTransactionId(Id()), 0);
    Tap("PayButton");
    EXPECT_TRUE(Await(next));
    EXPECT_EQ(Credited(), Product(1).ChipAmount);
}

TEST_F(PurchaseTest, AnOldPurchaseIsSettledWithoutEndingTheRunningBuy) {
    InEarlierRun([this] {
        OpenStore();
        Buy("DeferButton");
        // Without the stored id the next run meets a pending purchase that it cannot match to its
        // transaction.
        IAPManager::DeleteTransactionId(Id());
    });
    OpenStore();
    const Task<bool> buy = IAPManager::BuyProduct(Id(1));
    WaitUntil("the old one is confirmed", [] { return PurchaseStandIn::PendingProducts().empty(); });
    // The credit is for the old product, while the buy of the other one stays open until its own
    // sheet is closed.
    EXPECT_EQ(Credited(), Product().ChipAmount);
    EXPECT_FALSE(buy.IsDone());
    Tap("PaymentCloseButton");
    EXPECT_FALSE(Await(buy));
}

TEST_F(PurchaseTest, AFailedStartIsTriedAgain) {
    Launch();
    Authenticate();
    // Two catalogues, each failing in two ways, and then the store itself: five failed starts,
    // none of which may block the next.
    for (const char* catalogue : {"payment/product", "getAllOffers"}) {
        for (const auto kind : {HttpFault::Kind::ServerError, HttpFault::Kind::Garbage}) {
            Server().SetFault(catalogue, {.kind = kind, .count = 1});
            EXPECT_FALSE(Await(IAPManager::Init())) << catalogue;
        }
    }
    Store() = Conduct::Fail;
    EXPECT_FALSE(Await(IAPManager::Init()));
    Store() = Conduct::Normal;
    const Task<bool> first = IAPManager::Init();
    EXPECT_TRUE(Await(IAPManager::Init()));
    // Read without waiting: both calls share one start, so the first is done when the second is.
    // The single success line in the log confirms it.
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(log.Count("Initialized Successfully."), 1);
}

TEST_F(ServicesTest, AVideoPaysOnlyWhenWatchedToItsEndAndConsentIsAskedOnce) {
    std::vector<std::string> heard;
    const auto show = [&] {
        // Cleared for each video, so every expectation below lists the callbacks of one showing,
        // in order.
        heard.clear();
        AdsManager::ShowRewardedAd([&] { heard.emplace_back("closed"); }, [&] { heard.emplace_back("opened"); },
                                   [&](const std::string&) { heard.emplace_back("failed"); },
                                   [&](int) { heard.emplace_back("rewarded"); }, {}, "adbonus");
    };
    InEarlierRun([&] {
        Launch();
        ASSERT_TRUE(Await(AdsManager::Init()));
        show();
        Tap("ConsentCloseButton");
        // Closing the consent sheet is no answer: the video fails, and the next showing asks
        // again.
        EXPECT_THAT(heard, ElementsAre("failed"));
        show();
        Tap("ConsentBasicButton");
        // Stops one second before the video's end, so closing it brings no reward.
        Step(AdStandIn::VideoSeconds - 1);
        Tap("VideoCloseButton");
        EXPECT_THAT(heard, ElementsAre("opened", "closed"));
    });
    Launch();
    ASSERT_TRUE(Await(AdsManager::Init()));
    // The choice made in the earlier run still holds, so the video plays without a consent sheet.
    show();
    WaitForText("Reward earned!");
    Tap("VideoCollectButton");
    EXPECT_THAT(heard, ElementsAre("opened", "rewarded", "closed"));
}

TEST_F(ServicesTest, TheServerAcceptsTheTokensOfThePickedAccounts) {
    settings = R"({"appleSignIn": true})";
    Launch();
    ASSERT_TRUE(Await(FacebookManager::Init()));
    std::string token;
    const auto keep = [&](LoginType, const std::string& text) { token = text; };

    FacebookManager::Login(keep, {}, {});
    WaitForText("Sam Okafor");
    // The game stands still while the account sheet is open and runs again once an account is
    // picked.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("TestAccount1");
    EXPECT_EQ(Time::Scale(), 1);
    // The name comes from the server's own record, which shows that it read the account out of the
    // token.
    EXPECT_EQ(Server().Name(Authenticate({{"fbtoken", token}}).PlayerId), "Sam Okafor");

    Step(0.5);
    AppleManager::SignInWithApple(keep, {});
    WaitForText("Sign in with Apple");
    Tap("TestAccount0");
    WaitUntil("the token is stored", [] { return SettingsManager::AppleIdentityToken().has_value(); });
    // Authenticate itself checks that the login succeeded, so the result needs no further look.
    Authenticate({{"appleauthcode", token}});
}

TEST_F(ServicesTest, TheOtherSheetsHandOnWhatThePlayerEntered) {
    Launch();
    Await(PushNotificationManager::Init());
    PushNotificationManager::OpenDeviceSettingsPage();
    Tap("NotificationsSwitch");
    Tap("NotificationsDoneButton");
    EXPECT_TRUE(PushNotificationManager::NotificationEnabled);
    EXPECT_EQ(EventLog::Recent("push").back().name, "subscribe");

    Await(HelpShiftManager::Init());
    HelpShiftManager::ShowFaQs();
    WaitForText("What is an undercut?");
    Tap("FaqDoneButton");
    HelpShiftManager::ShowConversation();
    Fill("FeedbackField", "More jokers, please");
    Tap("FeedbackSendButton");
    EXPECT_EQ(LastEvent("support"), (EventLog::Fields{{"tags", "lobbyfeedback"}, {"text", "More jokers, please"}}));

    ReviewService& review = StandIns::Get().review;
    review.LaunchReviewFlow(Await(review.RequestReviewFlow()).value()).Forget();
    Tap("Star4");
    Tap("ReviewSubmitButton");
    EXPECT_EQ(LastEvent("review"), (EventLog::Fields{{"stars", 4}}));

    // Sharing finishes when the player picks something on the sheet, so the task is kept and
    // awaited after the tap.
    const Task<ShareResult> share =
        StandIns::Get().sharing.Share("Join me", "Play with me.\nMy code: MARLOW\n https://corvane.example/");
    Tap("ShareCopyButton");
    EXPECT_TRUE(Await(share).shared);

    // With no browser to start, the link is shown on a sheet instead. The address must appear
    // there without the value from its query.
    StandIns::Get().links.browser = "no-such-browser";
    StandIns::Get().links.Open("https://localhost/terms?psid=S3CR3T");
    WaitForText("https://localhost/terms");
    EXPECT_FALSE(Shows("S3CR3T"));
    Tap("LinkCloseButton");
    // Sheets may take a moment to leave, hence the wait. One left behind would show up here as a
    // child.
    WaitUntil("every sheet has gone", [] { return NodeNamed("ServiceSheets").Children().empty(); });
}

using ServicesInTheGameTest = Journey;

TEST_F(ServicesInTheGameTest, TheEventLogTellsOfASignInAndAVideoAndHoldsNoCredential) {
    SignIn();
    AdsManager::ShowRewardedAd({}, {}, {}, {}, {}, "adbonus");
    Tap("ConsentAllowButton");
    Tap("VideoCloseButton");
    // Looks for the quoted name in each command's JSON text, wherever it is nested. One video must
    // report its revenue exactly once.
    EXPECT_EQ(std::ranges::count_if(Server().Commands(PlayerId()),
                                    [](const Dynamic& command) {
                                        return ToJson(command).Dump().find(R"("AdRevenueData")") != std::string::npos;
                                    }),
              1);

    // The file on disk is searched rather than the recent events, since it is what remains after
    // the run.
    const std::string events = Files::Read(options.dataDirectory / EventLog::FileName).value();
    for (const char* expected : {R"("user_id","fields":\{"id":"[0-9a-f]{64}")", R"("bw_device_key":"[0-9a-f]{64}")",
                                 R"("bw_login_success".*"bw_type":"Guest")", "Login_Success:Guest:", "bw_retention_0",
                                 "bw_lobby_scene", "ad_impression"}) {
        EXPECT_THAT(events, testing::ContainsRegex(expected));
    }
    // The log may carry the 64-digit hexadecimal values matched above, but none of these keys as
    // they are.
    for (const std::string& credential : {DeviceKey::Value(), SettingsManager::LastDeviceKey().value(), R::DeviceKey(),
                                          Corvane::Configuration().sharedKey}) {
        EXPECT_EQ(events.find(credential), std::string::npos) << credential;
    }
}

TEST_F(ServicesInTheGameTest, ThePlayerReachesTheLobbyThoughEveryServiceFails) {
    AllowError("Error check notification settings");
    StandIns& phone = StandIns::Get();
    for (StandIn* service : std::initializer_list<StandIn*>{&phone.social, &phone.analytics, &phone.remoteValues,
                                                            &phone.notifications, &phone.ads, &phone.purchases}) {
        // Set before signing in, so the services already fail when the game starts to use them.
        service->conduct = Conduct::Fail;
    }
    SignIn();
    EXPECT_THAT(EventLog::Recent(AnalyticsStandIn::LogName), IsEmpty());
    EXPECT_TRUE(log.Has("Initialized failed by PurchasingUnavailable"));
}

} // namespace
