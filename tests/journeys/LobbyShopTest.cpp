/*
 * Drives the parts of the lobby where chips are bought or earned: the store behind a locked lobby,
 * the offers that open on arrival, and the missions. Purchases are paid or cancelled in the
 * payment form, and missions are pushed to their goal on the server, after which the tests follow
 * the money from the server to the balance on screen. MissionsTest builds on LobbyShopTest for its
 * balance text and adds two steps that belong in order: Complete, then ClaimOne. Offer settings
 * have to be assigned before the launch that is to read them.
 */
#include <algorithm>
#include <set>

#include "App/Driver/Inspection.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Missions/MissionItem.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/UI/Image.h"
#include "support/Journey.h"

using server::HttpFault;

namespace {

// The expected balances are built from these: 5,000 and the smallest pack make 15,000, and 5,000
// with the first offer's 75,000 make 80,000.
constexpr int64_t StartingChips = 5'000;
constexpr int64_t SmallestPack = 10'000;
/// The first lobby whose minimum bet the starting chips do not cover.
constexpr int LockedLobby = 2;

/// The standard offer, then the special ones, of which the first has no offer on the server and so no artwork.
constexpr const char* OfferSettings = R"({"remote": {
    "lobby_flow_order": [4, 5],
    "standard_offers": {"48": 0},
    "special_offers": {"99": 0, "27": 0},
    "standard_offers_config": {"AutoShow": true, "IntervalInMinutes": 0, "MinLevel": 0},
    "special_offers_config": {"AutoShow": true, "IntervalInMinutes": 0, "MinLevel": 0}}})";

class LobbyShopTest : public Journey {
protected:
    static std::string ChipsText(int64_t chips) { return Text("Common.chips").With(chips).Format(); }

    // Waits for the idle state before the one-time look at the server, so the purchase has to be
    // settled by then. The model's old money and the label are then polled together, since either
    // may lag behind.
    void ExpectBalance(int64_t balance) {
        WaitForState("IdleState");
        EXPECT_EQ(Server().Money(PlayerId()), balance);
        WaitUntil("the balance counts up to the server's",
                  [&] { return Me::Player.OldMoney == balance && TextOf("MoneyPanel/Money") == ChipsText(balance); });
    }

    /// The offers on screen, by the words of their first product.
    static std::vector<std::string> ShownOffers() {
        // The result follows the order of this list and not the order on screen. A check for
        // exactly one entry therefore also proves that the other two offers are not showing.
        std::vector<std::string> shown;
        for (const char* words : {"Three times the chips", "Double chips", "The Duke's purse"}) {
            if (Shows(words)) {
                shown.emplace_back(words);
            }
        }
        return shown;
    }
};

} // namespace

TEST_F(LobbyShopTest, ALockedLobbyOpensTheStoreACancelledPurchaseBlinksAndAPaidOneUnlocksTheLobby) {
    SignIn();
    // Two turns lead from lobby 0 over lobby 1 to lobby 2. The second after a tap lets the pager
    // come to rest before the next one.
    for (int lobby = 0; lobby < LockedLobby; ++lobby) {
        Tap("HigherStakesButton");
        Step(1);
    }
    Tap("LobbyBox" + std::to_string(LockedLobby));
    WaitForDialogs({"StoreManager"});

    Tap("Product0/Terms/BuyButton");
    Tap("PaymentCloseButton");
    // The blink lasts for a limited time, so it is polled for straight after the payment form is
    // closed.
    WaitUntil("the purchase's failure blinks", [] { return Scenes::Find<StoreManager>()->errorPanel->IsPlaying(); });
    // The store has to stay open after the cancelled payment, because the second purchase starts
    // from the same product without opening it again.
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"StoreManager"});
    EXPECT_EQ(Server().Money(PlayerId()), StartingChips);

    Tap("Product0/Terms/BuyButton");
    Tap("PayButton");
    WaitForDialogs({});
    ExpectBalance(StartingChips + SmallestPack);

    // The pager still shows the lobby, which the player can now afford and joins.
    const std::string locked = std::to_string(LockedLobby);
    // The request to the server and the client's own state are checked one after the other: first
    // that a Get with the target "2" was sent, then that the current lobby became "2".
    WaitUntil("the lobby is joined", [&] {
        const auto commands = Server().Commands(PlayerId());
        return std::ranges::any_of(commands, [&](const Dynamic& command) {
            return command.ToInt("c") == GameNetwork::Get && command.ToString("target").value_or("") == locked;
        });
    });
    WaitUntil("the player is in the lobby", [&] { return Lobbies::CurrentLobbyId == locked; });
    EXPECT_FALSE(IsVisible("LobbyBox" + locked + "/Locked"));
}

TEST_F(LobbyShopTest, OffersShowOneAtATimeSkipWhatHasNoArtworkAndComeFromTheCacheAfterARestart) {
    // Assigned before the earlier run so that both launches read the same offers.
    settings = OfferSettings;
    InEarlierRun([this] {
        Launch();
        ReachLobby();
        WaitForDialogs({"LobbyOfferManager"});
        WaitForPressPoint("BuyButton0");
        EXPECT_THAT(ShownOffers(), testing::ElementsAre("Three times the chips"));
        Tap("BuyButton0");
        Tap("PayButton");
        // The paid purchase ends the flow: the special offers wait for the next visit.
        WaitForDialogs({});
        // 5,000 starting chips and the offer's 75,000 make 80,000.
        ExpectBalance(StartingChips + 75'000);

        // Leaving for a table and coming back counts as the next visit, so the flow starts over.
        // This time the first offer is closed without buying, which lets the flow go on to the
        // special offers.
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        Tap("LeaveButton");
        WaitForScene("LobbyScene");
        WaitForState("OfferState");
        WaitForPressPoint("BuyButton0");
        Tap("CloseButton");
        WaitForState("SpecialOfferState");
        WaitForPressPoint("BuyButton0");
        // The settings list two special offers, yet a single one shows and closing it leads to the
        // idle state: the one without artwork is passed over and does not hold up the flow.
        EXPECT_THAT(ShownOffers(), testing::ElementsAre("Double chips"));
        Tap("CloseButton");
        WaitForState("IdleState");
        EXPECT_TRUE(Dialogs().empty());
    });
    Launch();
    // Launch and ReachLobby are separate calls so that the fault is set before the lobby opens.
    // With the server failing for "offer2", an offer that still shows has to come from what the
    // earlier run stored.
    Server().SetFault("offer2", {.kind = HttpFault::Kind::ServerError});
    ReachLobby();
    WaitForDialogs({"LobbyOfferManager"});
    WaitForPressPoint("BuyButton0");
    EXPECT_THAT(ShownOffers(), testing::ElementsAre("Three times the chips"));
    Tap("CloseButton");
    WaitForState("SpecialOfferState");
    WaitForPressPoint("BuyButton0");
    Tap("CloseButton");
    WaitForState("IdleState");

    // A picture of the lobby's carousel opens its offer alone, and closing it leaves the lobby idle.
    Tap("Content/Offer0/Holder");
    WaitForDialogs({"LobbyOfferManager"});
    WaitForPressPoint("BuyButton0");
    // Any of the known offers will do here. The check is that there is exactly one, and a failure
    // prints those that were found.
    EXPECT_EQ(ShownOffers().size(), 1u) << testing::PrintToString(ShownOffers());
    Tap("CloseButton");
    WaitForDialogs({});
    EXPECT_EQ(State(), "IdleState");
}

// Adds the mission steps. ClaimOne taps a claim button, so a mission has to be complete before it
// is called.
class MissionsTest : public LobbyShopTest {
protected:
    /// The first mission that is under way, driven to its goal by the server.
    std::shared_ptr<Missions::Mission> Complete() {
        for (const auto& mission : Missions::SortedList()) {
            if (mission->Status == Missions::Status::InComplete) {
                // The id is copied for the wait, which fetches the list anew at each look and
                // finds the mission by it instead of relying on the object picked here.
                const auto id = mission->Id;
                // Adds exactly what is missing: a mission at 3 of 10 is advanced by 7.
                Server().AdvanceMission(PlayerId(), id, mission->Total - mission->Progress);
                WaitUntil("the mission is complete", [id] {
                    const auto list = Missions::SortedList();
                    return std::ranges::any_of(
                        list, [id](const auto& m) { return m->Id == id && m->Status == Missions::Status::Complete; });
                });
                return mission;
            }
        }
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded and null is returned.
        ADD_FAILURE() << "no mission is under way";
        return nullptr;
    }

    /// Opens the missions and claims the completed one; the balance is the server's once its coins have flown.
    int64_t ClaimOne() {
        // Read before the claim, because the result is the rise from here. The missions dialog is
        // left open, and a caller that goes on elsewhere has to close it.
        const int64_t before = Server().Money(PlayerId());
        Tap("MissionsButton");
        WaitForDialogs({"MissionManager"});
        Tap("ClaimButton");
        WaitUntil("the reward arrives", [&] { return Server().Money(PlayerId()) > before; });
        return Server().Money(PlayerId()) - before;
    }
};

TEST_F(MissionsTest, AMissionAdvancesWithItsToastAndIsClaimedAtTheTableAndInTheLobby) {
    SignIn();
    Complete();
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    // The mission was completed in the lobby before the table opened, so its toast has to show
    // after the change of scene.
    WaitUntil("the mission's toast shows", [] { return IsVisible("MissionToast/Container"); });
    EXPECT_EQ(TextOf("MissionsButton/Badge"), "1");

    const int64_t paidAtTable = ClaimOne();
    EXPECT_GT(paidAtTable, 0);
    // The table has to take in the first reward before the player leaves, so that the lobby half
    // starts from a settled balance.
    WaitUntil("the table acknowledges the balance", [] { return Me::Player.OldMoney == Me::Player.Money; });
    Tap("CloseButton");
    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    WaitForState("IdleState");

    Complete();
    // Taken after the second mission is complete but before its claim, so the lobby has to count
    // up by exactly the second reward.
    const int64_t balance = Server().Money(PlayerId());
    const int64_t paidInLobby = ClaimOne();
    EXPECT_GT(paidInLobby, 0);
    WaitUntil("the lobby counts up", [&] {
        return Me::Player.OldMoney == balance + paidInLobby &&
               TextOf("MoneyPanel/Money") == ChipsText(Me::Player.Money);
    });
}

TEST_F(MissionsTest, AClaimedMissionShowsItsStampAloneAndEachMissionHasAPictureOfItsOwn) {
    SignIn();
    const std::string claimed = Complete()->Title;
    ClaimOne();
    WaitForText("Claimed");
    std::vector<const MissionItem*> rows;
    // Collects pointers to the rows on screen. They are read without a step or tap in between, so
    // the rows cannot be rebuilt while the checks use them.
    inspect::ForEachActiveNode([&](Node& node) {
        if (const auto* item = node.Get<MissionItem>()) {
            rows.push_back(item);
        }
    });
    // There has to be one row for each mission, or the checks below would pass over a mission that
    // is not drawn.
    ASSERT_EQ(rows.size(), Missions::SortedList().size());
    std::set<std::string> pictures;
    for (const MissionItem* item : rows) {
        const std::string title = item->title->String();
        const auto shown = [](const Node& node) { return node.ActiveInHierarchy(); };
        // A set drops duplicates, so two rows with the same picture leave it smaller than the list
        // of rows, and the comparison after the loop fails.
        pictures.insert(item->icon->sprite.Name());
        if (title == "Gin!") {
            EXPECT_EQ(item->icon->sprite.Name(), "ui/emblem") << "the gin emblem";
        }
        // Rows are matched by title. The claimed row has to show its overlay and hide the other
        // parts, and the remaining rows the reverse.
        const bool isClaimed = title == claimed;
        EXPECT_EQ(shown(*item->claimedOverlay), isClaimed) << title;
        // Nothing under the stamp: no bar, no count of a goal already reached, no time left.
        EXPECT_EQ(shown(*item->progressBar->Parent()), !isClaimed) << title;
        EXPECT_EQ(shown(item->progressText->GetNode()), !isClaimed) << title;
        EXPECT_EQ(shown(item->remainingTimeLabel->GetNode()), !isClaimed) << title;
    }
    EXPECT_EQ(pictures.size(), rows.size());
    // The picture is taken when the environment variable names a folder. No check depends on it.
    if (const char* folder = std::getenv("TABLE_PICTURES")) {
        Screenshot(fmt::format("{}/missions-claimed.png", folder));
    }
}

TEST_F(MissionsTest, AClaimCutShortByLeavingTheTableIsPaidOnceAndShownInTheLobby) {
    SignIn();
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    Complete();
    const int64_t before = Server().Money(PlayerId());
    Tap("MissionsButton");
    WaitForDialogs({"MissionManager"});
    Tap("ClaimButton");
    // The dialog and the table are left without waiting for the claim's answer, so the reward may
    // arrive at any point on the way to the lobby.
    Tap("CloseButton");
    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    WaitForState("IdleState");
    // Read once the lobby is idle, by which time the payment has to be on the server. The same sum
    // is then expected on screen.
    const int64_t paid = Server().Money(PlayerId()) - before;
    EXPECT_GT(paid, 0);
    WaitUntil("the lobby shows the reward", [&] {
        return Me::Player.OldMoney == before + paid && TextOf("MoneyPanel/Money") == ChipsText(before + paid);
    });
    // Three more seconds give a repeated claim time to show up as a second payment.
    Step(3);
    EXPECT_EQ(Server().Money(PlayerId()), before + paid) << "paid once";
}
