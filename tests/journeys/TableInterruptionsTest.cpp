#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace {

/// Longer than a turn, after which the server moves for whoever is on turn.
constexpr double LongerThanATurn = 21;

/// Hands that go on and on: the house's bot sits idle, so the server draws and throws for it when its time is up, and
/// the player throws back whatever it draws.
class TableInterruptionsTest : public TableJourney {
protected:
    void SetUp() override {
        SitDown();
        Server().SetBotIdle(true);
        WaitForMyTurn(4 * Patience);
        if (Manager().CanPlayerPass()) {
            TapActionButton();
            WaitForMyTurn(2 * LongerThanATurn);
        }
    }

    /// Presses on the stock and keeps holding the card that it gives.
    void HoldStock() {
        Game().Pointer(PointOf(*Cards().deckPile->Cards.back()), true);
        Step(0.2);
        ASSERT_TRUE(Cards().dragController->draggingCard);
    }

    void LetGo() { Game().Pointer(OverDiscards(), false); }

    /// A turn played to its end by pointer, which shows that play goes on.
    void PlayATurn() {
        WaitForMyTurn(2 * LongerThanATurn);
        ExpectAgreesWithServer();
        if (Hand().size() == 10) {
            TapStock();
            WaitUntil("the card is drawn", [] { return Hand().size() == 11; });
        }
        Discard(Hand().back());
        WaitForState("OpponentTurnState");
        ExpectAgreesWithServer();
    }
};

TEST_F(TableInterruptionsTest, ATimeOutAndAPauseWhileTheDrawnCardIsHeld) {
    HoldStock();
    // The server throws for the player, who still holds the card.
    Step(LongerThanATurn);
    EXPECT_EQ(State(), "OpponentTurnState");
    EXPECT_FALSE(Cards().dragController->draggingCard);
    LetGo();
    EXPECT_EQ(Hand().size(), 10U);
    ExpectAgreesWithServer();
    PlayATurn();

    WaitForMyTurn(2 * LongerThanATurn);
    HoldStock();
    Game().Pause(3);
    EXPECT_FALSE(Cards().dragController->draggingCard);
    EXPECT_EQ(Hand().size(), 11U);
    LetGo();
    Step(0.5);
    EXPECT_EQ(Hand().size(), 11U);
    PlayATurn();
    PlayATurn();
}

TEST_F(TableInterruptionsTest, ADropWithElevenCardsAndTwoSnapshotsInARow) {
    TapStock();
    WaitUntil("the card is drawn", [] { return Hand().size() == 11; });
    Server().Drop(PlayerId());
    WaitUntil("the player is back", [this] { return Server().IsOnline(PlayerId()); }, 2 * Patience);
    WaitForMyTurn();
    EXPECT_EQ(Hand().size(), 11U);
    PlayATurn();

    TableManager::GetTableRefresh();
    TableManager::GetTableRefresh();
    PlayATurn();
    PlayATurn();
}

TEST_F(TableInterruptionsTest, ARestartInTheMiddleOfAHandGoesStraightBackToTheTable) {
    PlayATurn();
    Server().Kill(PlayerId());
    Tap("ReconnectButton");
    WaitForScene("LoginScene");
    WaitForTheTableAgain();
    PlayATurn();
    PlayATurn();
}

/// A hand whose stock runs down to two cards is void, and the next is dealt at once: the player cannot draw from the
/// stock of the hand that is over.
TEST_F(TableJourney, AnExhaustedStockIsDealtAgainAtOnce) {
    SignIn();
    Server().QueueDeal({
        .player = CardsNamed("As 3s 5s 7s 9s Jh 2h 4h 6d 8d"),
        .opponent = CardsNamed("Ad 3d 5d 7d 9d Jc 2c 4c 6h 8h"),
        .upCard = CardNamed("Kh"),
        .stock = CardsNamed("Qc Qd Ks Kc"),
        .stockSize = 4,
    });
    Server().ScriptBot(
        {{server::Move::Kind::Pass}, {server::Move::Kind::DrawStock}, {server::Move::Kind::Throw, CardNamed("Jc")}});
    SitDown();
    WaitForMyTurn(4 * Patience);
    TapActionButton();
    WaitForMyTurn(2 * Patience);
    TapStock();
    WaitUntil("the card is drawn", [] { return Hand().size() == 11; });
    Discard(CardNamed("Qc"));
    // The house's throw leaves two cards in the stock.
    WaitForMyTurn(2 * Patience);
    if (Cards().dragController->canPickCardFromDeck) {
        TapStock();
    }
    Step(1);
    EXPECT_THAT(Server().RefusedMoves(), testing::IsEmpty());
    WaitUntil("the next hand is dealt", [this] { return View().stockCount > 2; });
    WaitForMyTurn(4 * Patience);
    ExpectAgreesWithServer();
}

} // namespace
