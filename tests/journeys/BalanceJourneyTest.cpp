/*
 * Drives purchases, claims, gifts, avatar sales and a forfeit against the local server, and checks
 * that the server's balance, the client's Me::Player and the figure on screen end up equal.
 * Trouble is caused from the server's side: SetFault spoils HTTP answers, SetOutgoingHook holds
 * back messages, and SetMoney changes a balance directly. CountUps watches the animations frame by
 * frame, so that a test can tell one count from two; it sees only what happens after it is
 * attached. Runs that end in a crash or a restart are wrapped in InEarlierRun, and what they left
 * unfinished is checked after a later start.
 */
#include "App/Driver/Inspection.h"
#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Me.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/CoinAnimation/MissionCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/PurchaseCoinAnimation.h"
#include "Game/Scripts/Lobby/AdBonus/AdBonusButton.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusButton.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatMoney.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "LocalServer/Economy/Catalogue.h"
#include "Platform/Services/EventLog.h"
#include "Platform/Services/StandIns/AdStandIns.h"
#include "Platform/Services/StandIns/MeasuringStandIns.h"
#include "Platform/Services/StandIns/PurchaseStandIn.h"
#include "Platform/UI/Button.h"
#include "support/TableJourney.h"

using server::HttpFault;

namespace {

// The chips that SmallestProduct pays. The tests add this to the balance they expect, so the two
// constants must go on describing the same pack.
constexpr int64_t SmallestPack = 10'000;
constexpr const char* SmallestProduct = "Product0/Terms/BuyButton";

/// Counts the count-ups of the player's panel, or of the player's seat at the table, as they begin; and, on the
/// panel, how often a count fell back to a lower figure, as one that is begun again over itself does.
class CountUps final : public Component {
public:
    int begun = 0;
    int fellBack = 0;
    // Replaceable, so that the same component can watch either the panel or the seat; the panel is
    // the default.
    std::function<bool()> isPlaying = AnyPlaying;
    // Left empty for the seat. The shown figure then reads as 0 in every frame, and fellBack stays
    // 0.
    std::function<int64_t()> shownOnPanel;

    // False while no panel exists, so a wait for the end of counting does not fail merely because
    // another scene is open.
    static bool AnyPlaying() {
        const auto* panel = Scenes::Find<LobbyMeManager>();
        return panel && (panel->purchaseCoinAnimation->IsPlaying() || panel->missionCoinAnimation->IsPlaying());
    }
    static bool SeatCounting() {
        const auto* table = Scenes::Find<TableManager>();
        return table && table->playerSeat->money->IsCounting();
    }

private:
    // Compares this frame with the one before. A count begins when playing turns from false to
    // true: false, true, true, false, true makes two. A fall counts only if both frames were
    // playing, so a balance that drops between counts is left out, while 100, 250, 100 within one
    // count adds one to fellBack. The previous values may be overwritten only after both
    // comparisons.
    void OnFrame() override {
        const bool playing = isPlaying();
        begun += playing && !_playing ? 1 : 0;
        const int64_t shown = shownOnPanel ? shownOnPanel() : 0;
        fellBack += playing && _playing && shown < _shown ? 1 : 0;
        _playing = playing;
        _shown = shown;
    }

    bool _playing = false;
    int64_t _shown = 0;
};

/// Journeys in which chips come and go, each ending with the balance that the lobby draws equal to the server's.
class BalanceJourneyTest : public TableJourney {
protected:
    // Builds the text from the same entry that the panel is expected to use, so that the
    // comparison holds whatever format the entry has.
    static std::string ChipsText(int64_t chips) { return Text("Common.chips").With(chips).Format(); }

    /// Counts from here on, in the lobby that is open now.
    CountUps& WatchCountUps() {
        CountUps& countUps = NodeNamed("PlayerPanel").Add<CountUps>();
        // Keeps only the digits, so that separators and words do not matter: "12,500 chips" reads
        // as 12500. An empty text gives 0, because std::stoll throws when there are no digits.
        countUps.shownOnPanel = [] {
            std::string digits = TextOf("MoneyPanel/Money");
            std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
            return digits.empty() ? int64_t{0} : std::stoll(digits);
        };
        return countUps;
    }

    int64_t ServerMoney() const { return Server().Money(PlayerId()); }

    CountUps& WatchSeatCountUps() {
        CountUps& countUps = NodeNamed("PlayerSeat").Add<CountUps>();
        countUps.isPlaying = CountUps::SeatCounting;
        return countUps;
    }

    /// The same at the table, for the player's seat.
    void ExpectSeatDrawsServersBalance() {
        // The seat draws the short form of the balance, so the server's figure is put through the
        // same shortening before the texts are compared.
        const auto drawn = [] { return TextOf("PlayerSeat/Sitter/Info/Money"); };
        const auto servers = [this] { return ui::ShortChips(ServerMoney()).Format(); };
        WaitUntil("the seat draws the server's balance",
                  [&] { return !CountUps::SeatCounting() && drawn() == servers(); });
        // A count that starts late, or a figure that changes back, would slip past the first
        // match; two more seconds bring it out.
        Step(2);
        EXPECT_EQ(drawn(), servers());
        // Compares the exact amount, which the shortened text on the seat need not show.
        EXPECT_EQ(Me::Player.OldMoney, ServerMoney());
    }

    /// At a table of its own, where the seat shows the player's chips.
    void WaitAloneAtATable() {
        SignIn();
        // Has to come before the player sits down. Nobody from the house joins then, the table
        // stays in WaitingState, and no match moves chips during the test.
        Server().SetHouseJoins(false);
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        WaitForState("WaitingState");
    }

    /// Opens the card from the seat, its avatar picker, and taps an avatar on sale.
    void TapAvatarOnSaleAtTheTable() {
        Tap("PlayerSeat");
        WaitForDialogs({"ProfileCard"});
        Tap("ChangeAvatarButton");
        TapAvatarOnSale();
    }

    /// Once nothing counts any more, the panel draws the server's balance, and keeps drawing it.
    void ExpectDrawsServersBalance() {
        // The server's balance is asked for anew at each check, so a payment that is still under
        // way is waited for rather than missed.
        WaitUntil("the panel draws the server's balance",
                  [this] { return !CountUps::AnyPlaying() && TextOf("MoneyPanel/Money") == ChipsText(ServerMoney()); });
        Step(2);
        EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(ServerMoney()));
        EXPECT_EQ(Me::Player.OldMoney, ServerMoney());
    }

    /// Taps the claim's control and holds back what the server sends for longer than the claim waits for an answer.
    /// Returns the messages held, in the order sent.
    std::vector<Dynamic> TapWithAnswersHeld(std::string_view control) {
        // Longer than the client waits for the answer to a claim, so the claim has given up by the
        // time this method returns.
        constexpr double PastTheClaimsWait = 6;
        std::vector<Dynamic> held;
        // Returning false keeps a message from being sent. The copies in the list can be handed to
        // Server().Send later, which lets a test play the late answer in an order of its choice.
        Server().SetOutgoingHook([&held](int, Dynamic& message) {
            held.push_back(message);
            return false;
        });
        Tap(control);
        Step(PastTheClaimsWait);
        // The hook holds a reference to the local list, so it is taken off before the method
        // returns. From here on messages flow again, but those held stay undelivered until the
        // test sends them.
        Server().SetOutgoingHook({});
        return held;
    }

    void OpenStore() {
        Tap("StoreButton");
        WaitForDialogs({"StoreManager"});
    }

    /// How many analytics events of that name were sent.
    static long Reported(std::string_view name) {
        return std::ranges::count(EventLog::Recent(AnalyticsStandIn::LogName), name, &EventLog::Entry::name);
    }

    /// The store takes new payments while its news is up: no buy button lies under it.
    static void ExpectNoticeLeavesThePacksFree() {
        // Needs an open store whose notice has a place on screen; value() throws otherwise. Each
        // buy button found is then compared with that rectangle, and a shared area fails with the
        // button's path.
        const Rect notice = inspect::ScreenRectOf(Scenes::Find<StoreManager>()->noticePanel->GetNode()).value();
        for (const Node* buy : inspect::FindAll("Terms/BuyButton")) {
            EXPECT_TRUE(notice.Intersection(inspect::ScreenRectOf(*buy).value()).IsEmpty()) << buy->Path();
        }
    }

    /// The store's news of a purchase that has not failed.
    static bool ShowsNotice(std::string_view entry) {
        // Both conditions are needed: the panel must be playing, and the text on screen must be
        // the one asked for, as several kinds of news use the same panel. The store must be open,
        // since its pointer is not checked.
        const auto* store = Scenes::Find<StoreManager>();
        return store->noticePanel->IsPlaying() && Shows(Text("Store", entry).Format());
    }
};

} // namespace

TEST_F(BalanceJourneyTest, ALevelRewardCollectedAfterAForfeitCountsUpFromTheBalanceAfterTheForfeit) {
    SitDown();
    WaitForMyTurn(4 * Patience);
    // Read during the match, when the bet has not yet left the balance. Leaving then takes it,
    // which gives beforeMatch - bet below.
    const int64_t beforeMatch = ServerMoney();
    const int64_t bet = View().bet;
    // Enough experience for level 3, given in the middle of the match so that the level dialog is
    // waiting when the player returns to the lobby.
    Server().AddExperience(PlayerId(), static_cast<int>(server::Catalogue::StartOfLevel(3)));
    Step(1);
    LeaveMidMatch();
    WaitForDialogs({"LevelDialog"});
    // Attached only now, because the panel it sits on belongs to the lobby.
    CountUps& countUps = WatchCountUps();
    ASSERT_EQ(ServerMoney(), beforeMatch - bet) << "the match was forfeited";

    WaitForPressPoint("ClaimButton");
    EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(beforeMatch - bet)) << "a fall is shown at once";
    Tap("ClaimButton");
    WaitUntil("the reward is paid", [&] { return ServerMoney() > beforeMatch - bet; });
    // The reward is worked out from the balance instead of being fixed: if 5,000 less a bet of 100
    // leaves 4,900 and the server then holds 5,400, the reward is 500, and the dialog must name
    // that figure.
    const int64_t reward = ServerMoney() - (beforeMatch - bet);
    WaitForText(Text("Shared.earned").With(reward).Format());
    WaitForDialogs({});
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    // Just the reward counts up. The forfeit's loss must not start a count, nor may the count
    // begin again from an older balance.
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_EQ(countUps.fellBack, 0);
}

TEST_F(BalanceJourneyTest, APaidPurchaseWhoseAnswerIsUnreadableCountsItsChipsUpOnceWithoutAFailure) {
    SignIn();
    const int64_t before = ServerMoney();
    CountUps& countUps = WatchCountUps();
    OpenStore();
    // servedFirst lets the server carry out the request and credit the chips before the answer is
    // spoilt. With a count of one, the next request is answered normally.
    Server().SetFault("payment/androidendpay", {.kind = HttpFault::Kind::Garbage, .count = 1, .servedFirst = true});
    Tap(SmallestProduct);
    Tap("PayButton");
    WaitUntil("the store closes", [] {
        // Checked at every look during the wait, so that an error which shows only for a moment is
        // caught too.
        EXPECT_FALSE(Scenes::Find<StoreManager>()->errorPanel->IsPlaying());
        return Dialogs().empty();
    });
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(ServerMoney(), before + SmallestPack);
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_EQ(Reported("bw_purchase_failed"), 0) << "the chips came";
    EXPECT_EQ(Reported("purchase"), 1);

    // The store still holds that payment as pending: the same pack again settles it first, then takes a new one.
    ASSERT_FALSE(PurchaseStandIn::PendingProducts().empty());
    OpenStore();
    Tap(SmallestProduct);
    Tap("PayButton");
    WaitForDialogs({});
    ExpectDrawsServersBalance();
    // Two packs in all, 20,000 chips above the start: settling the old payment again must add
    // nothing, and only the new one pays.
    EXPECT_EQ(ServerMoney(), before + 2 * SmallestPack);
    EXPECT_EQ(countUps.begun, 2);
    EXPECT_TRUE(PurchaseStandIn::PendingProducts().empty());
}

TEST_F(BalanceJourneyTest, APaidPurchaseThatTheServerDidNotHearOfIsOnItsWayAndArrivesAtTheNextStart) {
    InEarlierRun([&] {
        SignIn();
        OpenStore();
        // Here servedFirst is not set, so the payment is taken from the player while the server
        // credits nothing in this run.
        Server().SetFault("payment/androidendpay", {.kind = HttpFault::Kind::ServerError});
        Tap(SmallestProduct);
        Tap("PayButton");
        WaitUntil("the store says that the chips are on their way", [] {
            EXPECT_FALSE(Scenes::Find<StoreManager>()->errorPanel->IsPlaying());
            return ShowsNotice("onTheWay");
        });
        // Time enough for a late credit or a closing store to show; neither may happen.
        Step(6);
        EXPECT_EQ(ServerMoney(), server::Catalogue::StartingChips);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"StoreManager"});
    });
    Launch();
    ReachLobby();
    // Attached as soon as the lobby is reached and before the caption is waited for, so that the
    // count for the recovered purchase is not missed.
    CountUps& countUps = WatchCountUps();
    WaitForText(Text("Shared.purchaseCaption").Format());
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(ServerMoney(), server::Catalogue::StartingChips + SmallestPack);
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_TRUE(PurchaseStandIn::PendingProducts().empty());
}

TEST_F(BalanceJourneyTest, APaymentLeftForLaterIsPendingUntilTheNextStartAndIsCreditedOnceThen) {
    const int64_t before = server::Catalogue::StartingChips;
    InEarlierRun([&] {
        SignIn();
        OpenStore();
        Tap(SmallestProduct);
        Tap("DeferButton");
        WaitUntil("the store says that the payment is pending", [] { return ShowsNotice("pending"); });
        EXPECT_FALSE(Scenes::Find<StoreManager>()->errorPanel->IsPlaying());
        // Checked while the notice is still up, because its rectangle is what the buttons are
        // compared with.
        ExpectNoticeLeavesThePacksFree();

        // The same pack again: the earlier payment is still pending, and nothing new is taken.
        EXPECT_EQ(Reported("bw_purchase_failed"), 0);
        // Lets the first notice pass, so that the next tap and the next notice are not mixed up
        // with it.
        Step(4);
        Tap(SmallestProduct);
        WaitUntil("the store says why no new payment is taken", [] { return ShowsNotice("stillPending"); });
        // Without a payment sheet there is nothing to pay with, which shows that no second payment
        // was begun.
        EXPECT_FALSE(IsVisible("PayButton"));
        EXPECT_EQ(ServerMoney(), before);
        Tap("CloseButton");
        ExpectDrawsServersBalance();
    });
    Launch();
    ReachLobby();
    CountUps& countUps = WatchCountUps();
    WaitForText(Text("Shared.purchaseCaption").Format());
    EXPECT_EQ(ServerMoney(), before + SmallestPack);
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_TRUE(PurchaseStandIn::PendingProducts().empty());
    // The balance was right already; the extra seconds would reveal a second credit of the same
    // payment.
    Step(5);
    EXPECT_EQ(ServerMoney(), before + SmallestPack) << "credited once";
}

TEST_F(BalanceJourneyTest, AvatarsBoughtOnTheProfileCardChangeTheBalanceShownThereAndInThePanel) {
    SignIn();
    CountUps& countUps = WatchCountUps();
    Tap("ProfileButton");
    WaitForDialogs({"ProfileCard"});
    WaitForPressPoint("EditNickButton");
    Tap("ChangeAvatarButton");
    TapAvatarOnSale();
    // The price is not fixed here. Any balance below the starting chips means that the server has
    // taken it.
    WaitUntil("the avatar is paid for", [this] { return ServerMoney() < server::Catalogue::StartingChips; });
    Step(1);
    EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(ServerMoney()));
    // Spending shows the lower figure directly; only gains count up.
    EXPECT_EQ(countUps.begun, 0);

    // Too dear now: the store opens over the card, and its pack counts up from what is left.
    Server().SetMoney(PlayerId(), 500);
    Step(1);
    Tap("ChangeAvatarButton");
    TapAvatarOnSale();
    WaitForDialogs({"ProfileCard", "StoreManager"});
    EXPECT_FALSE(IsVisible("ProfileCard/Container")) << "the store leaves room for the balance, not for the card";
    EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(500));
    Tap(SmallestProduct);
    Tap("PayButton");
    WaitForDialogs({"ProfileCard"});
    ExpectDrawsServersBalance();
    // The 500 that were left plus the pack of 10,000 make 10,500, so the avatar that led to the
    // store has not been bought along the way.
    EXPECT_EQ(ServerMoney(), 500 + SmallestPack);
    EXPECT_EQ(countUps.begun, 1);
}

TEST_F(BalanceJourneyTest, AGiftMayNotSpendTheTablesBetButExactlyWhatIsLeftAboveItSendsIt) {
    SitDown();
    WaitForMyTurn(4 * Patience);
    const int64_t bet = View().bet;
    constexpr int64_t Price = 1'000;
    // The gifts are numbered from 0, so the last one is the size less one: a list of six prices
    // gives Gift5. Price has to be that gift's price.
    const std::string gift = "Gift" + std::to_string(std::size(server::Catalogue::GiftPrices) - 1);
    const Text spent = Text("Emotes.spent").With(Price);

    // Exactly the price and nothing for the bet: the gift would be affordable in itself, yet it
    // must lead to the store.
    Server().SetMoney(PlayerId(), Price);
    WaitUntil("the client knows", [] { return Me::Player.Money == Price; });
    Tap("ChatButton");
    Tap("GiftsTab");
    Tap(gift);
    WaitForDialogs({"StoreManager"});
    WaitForText(Text("Emotes.betKept").With(bet).Format());
    EXPECT_FALSE(Shows(spent.Format()));
    Tap("Store/Container/Panel/CloseButton");
    WaitForDialogs({});
    Step(2);
    EXPECT_EQ(ServerMoney(), Price);

    // The exact limit. With the price of 1,000 and a bet of 50 this is 1,050, and the gift leaves
    // just the 50.
    Server().SetMoney(PlayerId(), Price + bet);
    WaitUntil("the client knows", [&] { return Me::Player.Money == Price + bet; });
    Tap("ChatButton");
    Tap("GiftsTab");
    Tap(gift);
    WaitForText(spent.Format());
    EXPECT_EQ(ServerMoney(), bet);

    // The server refuses what the client still believes affordable: nothing is shown as spent, and the store says why.
    Server().SetMoney(PlayerId(), Price + bet);
    WaitUntil("the client knows", [&] { return Me::Player.Money == Price + bet; });
    // Gives the notice of the gift just sent time to go, as the same text must not be on screen
    // after the refusal below.
    Step(3);
    // Drops the messages that contain "player", so that the client goes on believing in the higher
    // balance. It has to be in place before the money is lowered, or the client would hear of it
    // and refuse the gift by itself.
    Server().SetOutgoingHook([](int, Dynamic& message) { return !message.ContainsKey("player"); });
    Server().SetMoney(PlayerId(), Price);
    Tap("ChatButton");
    Tap("GiftsTab");
    Tap(gift);
    WaitForDialogs({"StoreManager"});
    WaitForText(Text("Emotes.refused").Format());
    EXPECT_FALSE(Shows(spent.Format()));
    EXPECT_EQ(ServerMoney(), Price);
    Server().SetOutgoingHook({});
}

TEST_F(BalanceJourneyTest, ChipsBoughtAtTheTableCountUpOnTheSeatOnceAndNotAgainInTheLobby) {
    WaitAloneAtATable();
    // Too few chips for an avatar on sale, so that tapping one opens the store.
    constexpr int64_t Few = 40;
    Server().SetMoney(PlayerId(), Few);
    // The seat must have settled on 40 before the counter is attached; otherwise that change could
    // be mixed up with the purchase.
    ExpectSeatDrawsServersBalance();
    CountUps& countUps = WatchSeatCountUps();

    // Bought in the store that the card opens: the seat counts up once the store has closed.
    TapAvatarOnSaleAtTheTable();
    WaitForDialogs({"ProfileCard", "StoreManager"});
    Tap(SmallestProduct);
    Tap("PayButton");
    WaitForDialogs({"ProfileCard"});
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({});
    ExpectSeatDrawsServersBalance();
    // 40 and the pack of 10,000 make 10,040.
    EXPECT_EQ(ServerMoney(), Few + SmallestPack);
    EXPECT_EQ(countUps.begun, 1);

    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    // A second counter is needed, as the first one sits on the seat in the table's scene.
    CountUps& lobbyCountUps = WatchCountUps();
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(lobbyCountUps.begun, 0) << "counted up at the table already";
}

TEST_F(BalanceJourneyTest, AnAvatarAtTheTableMayNotSpendTheBetAndARefusedOneSaysWhy) {
    WaitAloneAtATable();
    const int64_t bet = View().bet;
    // The only avatars on sale at the first level.
    const int64_t price = server::Catalogue::TermsOfAvatar(server::Catalogue::FreeAvatarCount).price;
    // Changes the balance and waits until the client has it, so that the following tap is judged
    // by the new amount. This cannot work while a hook holds back the player's messages.
    const auto setMoney = [&](int64_t money) {
        Server().SetMoney(PlayerId(), money);
        WaitUntil("the client knows", [&] { return Me::Player.Money == money; });
    };

    // One chip short. With a price of 200 and a bet of 50 the player has 249, and buying would
    // leave 49, less than the bet.
    setMoney(price + bet - 1);
    TapAvatarOnSaleAtTheTable();
    WaitForDialogs({"ProfileCard", "StoreManager"});
    WaitForText(Text("Profile.betKept").With(bet).Format());
    Tap("Store/Container/Panel/CloseButton");
    WaitForDialogs({"ProfileCard"});
    Step(2);
    EXPECT_EQ(ServerMoney(), price + bet - 1);

    // The server refuses what the client still believes affordable: the store says why.
    setMoney(price + bet);
    // The client keeps the balance that is just sufficient while the server holds one chip less,
    // so the purchase passes the client's check and is refused by the server.
    Server().SetOutgoingHook([](int, Dynamic& message) { return !message.ContainsKey("player"); });
    Server().SetMoney(PlayerId(), price + bet - 1);
    TapAvatarOnSale();
    WaitForDialogs({"ProfileCard", "StoreManager"});
    WaitForText(Text("Profile.avatarRefused").Format());
    // Taken off before the balance is set again, so that the client hears of the change.
    Server().SetOutgoingHook({});
    Tap("Store/Container/Panel/CloseButton");
    WaitForDialogs({"ProfileCard"});

    // Exactly what is left above the bet buys it.
    setMoney(price + bet);
    Tap("ChangeAvatarButton");
    TapAvatarOnSale();
    WaitUntil("the avatar is paid for", [&] { return ServerMoney() == bet; });
    Tap("ProfileCard/Container/Panel/CloseButton");
    WaitForDialogs({});
    ExpectSeatDrawsServersBalance();
}

TEST_F(BalanceJourneyTest, ATimeBonusThatIsPaidAfterItsWaitClosesItsDialogAndCountsUpOnce) {
    SignIn();
    CountUps& countUps = WatchCountUps();
    const int64_t before = ServerMoney();
    OpenDueTimeBonus();

    const std::vector<Dynamic> held = TapWithAnswersHeld("ClaimButton");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"DailyBonusManager"});
    // The server has paid although the client knows nothing of it: the dialog is still open and
    // the panel shows the old balance.
    EXPECT_GT(ServerMoney(), before);
    EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(before));

    // The bonus's news first: the dialog offers no claim of a step that is not due.
    for (const bool money : {false, true}) {
        for (const Dynamic& message : held) {
            if (message.ContainsKey("player") == money) {
                Server().Send(PlayerId(), message);
            }
        }
        // Between the two passes the dialog is still open, and neither the claim nor its video may
        // be tapped for a bonus that has already been paid.
        if (!money) {
            Step(1);
            EXPECT_FALSE(NodeNamed("ClaimButton").Get<Button>()->Interactable());
            EXPECT_FALSE(NodeNamed("VideoButton").Get<Button>()->Interactable());
        }
    }
    WaitForDialogs({});
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_EQ(countUps.fellBack, 0) << "counted up once, not begun again over itself";
    EXPECT_FALSE(Scenes::Find<DailyBonusButton>()->button->Interactable()) << "the next bonus is not due yet";
}

TEST_F(BalanceJourneyTest, AVideoBonusThatIsPaidAfterItsWaitCountsUpOnceInTheLobby) {
    SignIn();
    WaitUntil("the video bonus is ready", [] { return Scenes::Find<AdBonusButton>()->ready->ActiveInHierarchy(); });
    CountUps& countUps = WatchCountUps();
    const int64_t before = ServerMoney();
    Tap("AdBonusButton");
    // The consent question need not come up. If it is not there at once, the comma expression
    // steps half a second and looks once more; the step is skipped when the first look succeeds.
    if (CanTap("ConsentBasicButton") || (Step(0.5), CanTap("ConsentBasicButton"))) {
        Tap("ConsentBasicButton");
    }
    WaitForText("Reward earned!", 2 * AdStandIn::VideoSeconds);

    // The claim's wait closes the dialog.
    const std::vector<Dynamic> held = TapWithAnswersHeld("VideoCollectButton");
    WaitForDialogs({});
    EXPECT_GT(ServerMoney(), before);
    EXPECT_EQ(TextOf("MoneyPanel/Money"), ChipsText(before));
    EXPECT_EQ(countUps.begun, 0);

    // Sent in their original order, unlike the time bonus's messages: here the dialog has closed
    // already, and the count must take place in the lobby.
    for (const Dynamic& message : held) {
        Server().Send(PlayerId(), message);
    }
    WaitForState("IdleState");
    ExpectDrawsServersBalance();
    EXPECT_EQ(countUps.begun, 1);
    EXPECT_EQ(countUps.fellBack, 0);
}

/// A purchase cut short at one of its steps by a crash, in a run of its own, before the next run starts.
struct CutShortPurchase {
    // Names the step in the wait for it and in the failure message of the run that follows.
    const char* step;
    /// The fault of closing the payment, if any, and what follows the tap on Pay before the crash.
    std::optional<HttpFault> closing;
    // Tells when the step has been reached; the crash comes as soon as this is true.
    std::function<bool()> crashWhen;
    /// Whether the player has paid by then.
    bool paid;
};

TEST_F(BalanceJourneyTest, PurchasesCutShortAtEachStepByACrashAreCreditedOnceAfterTheRestarts) {
    const auto counting = [] { return CountUps::AnyPlaying(); };
    // In order: not paid, paid but unknown to the server, paid with the answer lost, and paid with
    // the chips already counting. Each needs the next start to finish a different part of the
    // purchase, or, for the first, nothing at all.
    const std::vector<CutShortPurchase> purchases = {
        {"the payment sheet is up", std::nullopt, [] { return CanTap("PayButton"); }, false},
        {"the server has not heard of the payment", HttpFault{.kind = HttpFault::Kind::Stall},
         [] { return !IsVisible("PayButton"); }, true},
        {"the server's answer is lost", HttpFault{.kind = HttpFault::Kind::Garbage, .servedFirst = true}, counting,
         true},
        {"the chips are counting up", std::nullopt, counting, true},
    };
    int64_t expected = server::Catalogue::StartingChips;
    for (size_t i = 0; i < purchases.size(); ++i) {
        const CutShortPurchase& purchase = purchases[i];
        InEarlierRun([&] {
            SignIn();
            // Each run first settles what the previous one left behind, so its opening balance is
            // the proof that the earlier purchase was credited once.
            ExpectDrawsServersBalance();
            EXPECT_EQ(ServerMoney(), expected) << "before " << purchase.step;
            OpenStore();
            if (purchase.closing) {
                Server().SetFault("payment/androidendpay", *purchase.closing);
            }
            // The row's index also picks the product, so each purchase is of another pack and its
            // chips can be told apart. The catalogue needs at least as many products as there are
            // rows here.
            Tap("Product" + std::to_string(i) + "/Terms/BuyButton");
            if (purchase.paid) {
                Tap("PayButton");
            }
            WaitUntil(purchase.step, purchase.crashWhen);
            Crash();
        });
        // The first purchase was not paid and adds 0; the other three add the chips of products 1,
        // 2 and 3.
        expected += purchase.paid ? server::Catalogue::Products[i].chips : 0;
    }
    SignIn();
    // The last run has no successor in the loop, so its purchase is waited for here.
    WaitUntil("the last purchase is credited", [&] { return ServerMoney() == expected; });
    ExpectDrawsServersBalance();
    EXPECT_TRUE(PurchaseStandIn::PendingProducts().empty());
    Step(5);
    EXPECT_EQ(ServerMoney(), expected) << "nothing is credited twice";
}

TEST_F(BalanceJourneyTest, ClaimsCutShortByACrashArePaidOnceAndShownAfterTheRestart) {
    int64_t paid = 0;
    // The first run crashes right after the tap, when the answer may still be on its way, the
    // second once the reward is counting up.
    for (const bool whileCounting : {false, true}) {
        InEarlierRun([&] {
            SignIn();
            OpenDueTimeBonus();
            Tap("ClaimButton");
            if (whileCounting) {
                WaitUntil("the reward counts up", [] { return CountUps::AnyPlaying(); });
            }
            Crash();
        });
    }
    SignIn();
    ExpectDrawsServersBalance();
    // The sum is taken from the server after the panel agrees with it, because the amount is not
    // fixed here. It must be more than nothing and must stay the same during the seconds that
    // follow.
    paid = ServerMoney() - server::Catalogue::StartingChips;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(Scenes::Find<DailyBonusButton>()->button->Interactable()) << "the bonus is not due again";
    Step(5);
    EXPECT_EQ(ServerMoney(), server::Catalogue::StartingChips + paid);
}
