#include <string_view>
#include <tuple>

#include <gmock/gmock.h>

#include "Corvane/Corvane.h"
#include "Corvane/Model/Me.h"
#include "Game/Scenes/Shared/CoinEffects.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"
#include "support/DataDirectory.h"
#include "support/EngineTest.h"

namespace {

/// Long enough for any of the effects to be over.
constexpr double Whole = 8;

class CoinEffectsTest : public EngineTest {
protected:
    CoinEffectsTest() {
        Spawn<Corvane>();
        const BuildScope scope;
        Node& screen = Canvas::Create(Root(), "Screen").GetNode();
        Node& plate = screen.AddChild("Plate");
        Node& icon = plate.AddChild("Chip");
        money = plate.AddChild("Money").Add<Label>().GetNode().Add<Locale>();
        purchase = BuildPurchaseCoinAnimation(screen, {*money, icon, plate});
        burst = BuildMissionTableCoinAnimation(screen);
    }

    int64_t Shown() const { return std::get<int64_t>(*money->GetLabel().GetText().Find("variable")); }

    static void Earn(int64_t from, int64_t to) {
        Me::Player.OldMoney = from;
        Me::Player.Money = to;
    }

    Callback<> Counting(int& calls) {
        return [&calls] { ++calls; };
    }

    DataDirectory data;
    Ref<Locale> money;
    Ref<PurchaseCoinAnimation> purchase;
    Ref<MissionTableCoinAnimation> burst;
};

} // namespace

TEST_F(CoinEffectsTest, AChestHiddenWhileItOpensReleasesNoCoinsCallsNobodyAndFreesTheScreen) {
    Earn(100, 900);
    int calls = 0;
    purchase->Play("bonus", 0, Counting(calls));
    EXPECT_TRUE(purchase->bgCanvasGroup->blocksPointer);
    Seconds(0.2);
    purchase->GetNode().SetActive(false);
    Seconds(Whole);
    purchase->GetNode().SetActive(true);
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(purchase->bgCanvasGroup->blocksPointer);
    EXPECT_FALSE(purchase->chest->ActiveSelf());
}

TEST_F(CoinEffectsTest, AChestStartedOverAnotherEndsOnceOnTheNewAmount) {
    int first = 0;
    int second = 0;
    Earn(100, 900);
    purchase->Play("purchase", 0, Counting(first));
    Seconds(0.3);
    Earn(900, 5000);
    purchase->Play("purchase", 0, Counting(second));
    Seconds(Whole);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Shown(), 5000);
    EXPECT_FALSE(purchase->bgCanvasGroup->blocksPointer);
}

TEST_F(CoinEffectsTest, AChestCaptionsItsReasonAndCountsToAGivenAmountInPlaceOfTheMoney) {
    // A single coin leaves the count no time: it must still end on the amount.
    for (const auto& [reason, target, coins, end] :
         {std::tuple("purchase", 0, 10, 900), std::tuple("bonus", 2500, 10, 2500), std::tuple("bonus", 0, 1, 900)}) {
        Earn(100, 900);
        purchase->totalChips = coins;
        int calls = 0;
        purchase->Play(reason, target, Counting(calls));
        const bool purchased = std::string_view(reason) == "purchase";
        EXPECT_EQ(purchase->purchaseText->ActiveSelf(), purchased) << reason;
        EXPECT_EQ(purchase->bonusText->ActiveSelf(), !purchased) << reason;
        Seconds(Whole);
        EXPECT_EQ(Shown(), end) << reason;
        EXPECT_EQ(calls, 1) << reason;
    }
}

TEST_F(CoinEffectsTest, ABurstCallsBackOnceWhenItHasCoinsAndNeverWithout) {
    int calls = 0;
    burst->Play(Counting(calls));
    Seconds(Whole);
    EXPECT_EQ(calls, 1);

    const auto coins = std::exchange(burst->coins, {});
    burst->Play(Counting(calls));
    Seconds(Whole);
    EXPECT_EQ(calls, 1);
}
