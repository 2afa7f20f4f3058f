#include "support/CardNames.h"
#include "support/TableJourney.h"

using server::Move;

namespace {

/// The opening of a hand in which the player starts, both pass on the up-card, and the house draws and throws back
/// what the player is to take.
class TableMovesTest : public TableJourney, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SignIn();
        Server().QueueDeal(OpeningDeal());
        Server().ScriptBot({{Move::Kind::Pass},
                            {Move::Kind::DrawStock},
                            {Move::Kind::Throw, CardNamed("8s")},
                            {Move::Kind::DrawStock},
                            {Move::Kind::Throw, CardNamed("5d")}});
        SitDown(0, GetParam());
        WaitForMyTurn(4 * Patience);
    }

    /// The warning toast names the reason.
    void ExpectWarning(const char* text) {
        WaitForText(text, 1);
        EXPECT_TRUE(Shows(text));
    }

    static std::string Deadwood() { return TextOf("Deadwood/Value"); }

    static std::vector<int> MeldsOf(const std::vector<int>& numbers) {
        std::vector<int> melds;
        for (const int number : numbers) {
            melds.push_back(HandCard(number).HighlightNo());
        }
        return melds;
    }

    static int IndexInHand(int number) {
        const std::vector<int> hand = Hand();
        return static_cast<int>(std::ranges::find(hand, number) - hand.begin());
    }
};

TEST_P(TableMovesTest, TheOpeningTheStockReorderingAndEveryWarning) {
    ASSERT_EQ(View().seat, GetParam());
    const std::vector<int> run = CardsNamed("As 2s 3s");
    // The first turn sorts: both melds are coloured, the four others are deadwood.
    EXPECT_EQ(Deadwood(), "30/10");
    EXPECT_THAT(MeldsOf(run), testing::Each(testing::Ge(0)));

    // Moving the middle of a run to the end breaks it, and Sort mends it.
    MoveInHand(CardNamed("2s"), Cards().handController->HandCount() - 1);
    WaitUntil("the hand is reordered", [] { return IndexInHand(CardNamed("2s")) == 9; });
    EXPECT_EQ(Deadwood(), "36/10");
    EXPECT_THAT(MeldsOf(run), testing::Each(Card::Unmarked));
    Tap("SortButton");
    WaitUntil("the run is whole again", [&] { return MeldsOf(run) == std::vector(3, MeldsOf(run).front()); });
    EXPECT_GE(MeldsOf(run).front(), 0);
    EXPECT_EQ(Deadwood(), "30/10");
    WaitUntil("the server has the new order", [this] { return View().hand == Hand(); });

    // The opening: only the up-card or a pass.
    TapStock();
    ExpectWarning("Take the face-up card or pass first.");
    Discard(CardNamed("Jh"));
    ExpectWarning("Draw a card before you discard.");
    EXPECT_EQ(Hand().size(), 10U);
    TapActionButton();
    WaitForState("OpponentTurnState");
    TapStock();
    ExpectWarning("It's not your turn.");

    // Both have passed: the up-card is locked, and a tap on the stock draws its top card into the hand's end.
    WaitForMyTurn();
    Card& upCard = *Cards().throwPile->Cards.back();
    EXPECT_TRUE(upCard.Blocked());
    Game().TapAt(PointOf(upCard));
    ExpectWarning("You both passed on that card. Draw from the stock.");
    TapStock();
    WaitUntil("the drawn card is in the hand", [] { return Hand().size() == 11; });
    EXPECT_EQ(Hand().back(), CardNamed("9c"));
    TapStock();
    ExpectWarning("You have already drawn. Discard a card.");
    Discard(CardNamed("Jh"));
    WaitForState("OpponentTurnState");

    // The house throws back what it drew; the player takes it and may not discard it at once.
    WaitForMyTurn();
    ASSERT_EQ(NumbersOf(Cards().throwPile->Cards).back(), CardNamed("8s"));
    TakeDiscard(3);
    WaitUntil("the discard is in the hand", [] { return Hand().size() == 11; });
    Discard(CardNamed("8s"));
    ExpectWarning("You can't discard the card you just picked up.");
    EXPECT_EQ(Hand().size(), 11U);
    Discard(CardNamed("6d"));
    WaitForState("OpponentTurnState");

    // Held longer than a tap and let go over the table, the stock's card is discarded at once.
    WaitForMyTurn();
    HoldStockAndLetGoOverTable();
    WaitUntil("the server has the discard", [this] { return !View().myTurn; });
    EXPECT_EQ(View().discards.back(), CardNamed("Ts"));
    EXPECT_EQ(Hand().size(), 10U);
    ExpectAgreesWithServer();
    EXPECT_THAT(Server().RefusedMoves(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seats, TableMovesTest, testing::Values(0, 1),
                         [](const auto& info) { return fmt::format("Seat{}", info.param); });

} // namespace

namespace {

/// The server shows the stock's top card only to whoever draws next: after the player's own draw it is hidden, and
/// the opponent's take from the discard pile is what shows it again.
TEST_F(TableJourney, AStockDrawAfterTheOpponentTookTheDiscardShowsTheCardDrawn) {
    SignIn();
    Server().QueueDeal(OpeningDeal());
    Server().ScriptBot({{Move::Kind::Pass}, {Move::Kind::DrawDiscard}, {Move::Kind::Throw, CardNamed("Qs")}});
    SitDown();
    WaitForMyTurn(4 * Patience);
    TapActionButton();
    WaitForMyTurn();
    TapStock();
    WaitUntil("the first card is drawn", [] { return Hand().size() == 11; });
    Discard(CardNamed("Jh"));

    WaitForMyTurn();
    ASSERT_EQ(NumbersOf(Cards().throwPile->Cards).back(), CardNamed("Qs"));
    TapStock();
    WaitUntil("the second card is drawn", [] { return Hand().size() == 11; });
    EXPECT_EQ(Hand().back(), CardNamed("8s"));
    ExpectAgreesWithServer();
    // With a card that nobody can see, ten would seem to be enough to discard with.
    Discard(CardNamed("6d"));
    WaitForState("OpponentTurnState");
    ExpectAgreesWithServer();
    EXPECT_THAT(Server().RefusedMoves(), testing::IsEmpty());
}

} // namespace
