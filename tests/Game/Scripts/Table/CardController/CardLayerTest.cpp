/*
 * Tests the cards on the table as a whole: the deal, clearing, rebuilding a position, moves that
 * come from the server, and the pools that cards and shadows return to. Most tests lay a position
 * with Lay(), start a move, often cut into it after a few frames, and then check the hand, the
 * piles and the opponent's fan. The counts tie these together, because a card that leaves one
 * place has to turn up in another.
 */
#include "Game/Scripts/Table/CardController/OpponentFan.h"
#include "Platform/Core/Random.h"
#include "support/CardTableTest.h"

using testing::ElementsAre;

namespace {

const std::string Ten = "3c 4c 5c Qd Qh Qs Ad 2h 4s 8s";

class CardLayerTest : public CardTableTest {
protected:
    // The cards to be dealt are set first; shuffle, deal and first discard are then chained, so
    // they play one after another as one sequence that a test can watch.
    Sequence StartDeal() {
        cards->playerHandCards = CardsNamed(Ten);
        cards->discardedCards = CardsNamed("9h");
        const Sequence deal = Sequence::Create(nullptr);
        deal.Chain(cards->Shuffle(false));
        deal.Chain(cards->Deal(false));
        return deal.Chain(cards->DealDiscard(false));
    }

    static int OpponentBacks() { return Scenes::Find<OpponentFan>()->Shown(); }

    /// Every card that was ever made lies in the pool again, hidden.
    void ExpectAllInPool(int made) const {
        const Node& pool = cards->cardPool->GetNode();
        EXPECT_EQ(cards->cardPool->Count(), made);
        EXPECT_EQ(pool.ChildCount(), made);
        for (const Node* card : pool.Children()) {
            EXPECT_FALSE(card->ActiveSelf());
            EXPECT_EQ(card->LocalPosition(), Vec3(0));
        }
    }
};

TEST_F(CardLayerTest, TheDealEndsWithinTheServersAllowanceWithEveryCardInPlace) {
    cards->totalCardsInDeck = 54;
    int stockCount = 0;
    cards->OnDeckCountChanged = [&](int count, Vec3) { stockCount = count; };

    const Sequence deal = StartDeal();
    Seconds(5);

    EXPECT_FALSE(deal.IsAlive());
    ExpectHand(Ten);
    EXPECT_EQ(OpponentBacks(), 10);
    // 54 cards less 10 for the player, 10 for the opponent and 1 discard leave 33.
    EXPECT_EQ(stockCount, 33);
    EXPECT_EQ(UpCard().No(), CardNamed("9h"));
    // The local z axis tells the side: upwards for the open discard, downwards for the cards in
    // the stock, of which only the top one can be touched.
    EXPECT_GT(UpCard().GetNode().TransformDirection({0, 0, 1}).y, 0.99f);
    for (const Ref<Card>& card : cards->deckPile->Cards) {
        EXPECT_LT(card->GetNode().TransformDirection({0, 0, 1}).y, -0.99f);
        EXPECT_EQ(card->CanCollide(), card == &Stock());
    }
}

TEST_F(CardLayerTest, ClearingDuringTheDealOrADragLeavesNothingBehind) {
    // The three times fall early, midway and late in a deal that may take up to 5 s. The count
    // stays at 52 from round to round, so cards are reused and not made anew.
    for (const double seconds : {0.5, 2.0, 4.0}) {
        StartDeal();
        Seconds(seconds);
        cards->ClearAllCards().Forget();
        Seconds(5);
        ExpectAllInPool(52);
        EXPECT_EQ(OpponentBacks(), 0);
    }

    Lay(Ten);
    Press(Held("Ad"));
    MoveTo(OverTable);
    // The card is still held when the table is cleared, and the release that follows must not
    // bring it back.
    cards->ClearAllCards().Forget();
    LetGo();
    ExpectAllInPool(52);
}

TEST_F(CardLayerTest, AFadeThatIsOvertakenSparesTheNextHand) {
    Lay(Ten);
    cards->ClearTableCards().Forget();
    Frames(5);
    EXPECT_LT(Stock().Fade(), 1);

    // Laid while the old cards are still fading. The new stock has 52 - 10 - 10 - 1 = 31 cards at
    // full opacity, so the earlier fade must neither dim nor remove them.
    Lay(Ten);
    EXPECT_EQ(cards->deckPile->Count(), 31);
    EXPECT_EQ(Stock().Fade(), 1);

    cards->ClearTableCards().Forget();
    Settle();
    EXPECT_EQ(cards->deckPile->Count() + cards->throwPile->Count(), 0);
}

TEST_F(CardLayerTest, ARebuildTakesTheStockCountFromTheServer) {
    Lay(Ten, "9h 2s 7d", 11);
    // 52 less 10 in the hand, 3 discards and 11 is 28. Below, 52 less 11, no discards and 14 is 27
    // although the fan shows 10 backs, so the stock does not follow from the backs.
    EXPECT_EQ(cards->deckPile->Count(), 28);
    EXPECT_EQ(OpponentBacks(), 11);
    EXPECT_EQ(NumbersOf(cards->throwPile->Cards), CardsNamed("9h 2s 7d"));

    Lay(Ten + " Kc", "", 14);
    EXPECT_EQ(cards->deckPile->Count(), 27);
    EXPECT_EQ(OpponentBacks(), 10);
    EXPECT_TRUE(Reachable(Stock()));
    ExpectHand(Ten + " Kc");
}

TEST_F(CardLayerTest, TheOpponentTakesADiscardThatIsStillSlidingAndThrowsAnother) {
    Lay(Ten + " Kc");
    cards->ThrowCard(CardNamed("Ad"));
    Frames(5);
    // Kept by reference, since UpCard() names another card once the opponent has taken this one.
    const Card& taken = UpCard();
    cards->OpponentPickCardFromThrowZone();
    Settle();
    EXPECT_EQ(taken.No(), Card::Hidden);
    EXPECT_EQ(taken.GetNode().Position(), cards->opponentPile->GetNode().Position());
    EXPECT_EQ(OpponentBacks(), 11);

    cards->OpponentThrowCard(Card::Joker);
    Settle();
    EXPECT_EQ(NumbersOf(cards->throwPile->Cards), CardsNamed("9h X"));
    EXPECT_EQ(OpponentBacks(), 10);
    EXPECT_NEAR(UpCard().GetNode().WorldScale().x, 1, 0.01f);
    EXPECT_TRUE(Reachable(UpCard()));
}

TEST_F(CardLayerTest, TheServerDiscardsWhileTheDrawnCardIsHeld) {
    Lay(Ten);
    drag->ChangeControl(true, true, false);
    Press(Stock());
    MoveTo(OverTable);
    // Drops the entries made by the draw itself, so that what follows shows just the effect of the
    // discard and the release.
    moves.clear();

    cards->ThrowCard(CardNamed("8s"));
    Frames();
    LetGo();

    // The 8s has gone and the held Kd has joined the hand. The release over the table does not
    // throw the Kd as well, since the discard has already been made.
    ExpectHand("3c 4c 5c Qd Qh Qs Ad 2h 4s Kd");
    EXPECT_THAT(moves, ElementsAre("moved with 10"));
    EXPECT_THAT(reports, ElementsAre(NumbersOf(hand->handCardList)));
    EXPECT_EQ(UpCard().No(), CardNamed("8s"));
}

TEST_F(CardLayerTest, ADiscardThatTheHandLacksIsStillLaid) {
    Lay(Ten);
    cards->ThrowCard(CardNamed("7h"));
    Settle();
    ExpectHand(Ten);
    EXPECT_EQ(NumbersOf(cards->throwPile->Cards), CardsNamed("9h 7h"));
}

TEST_F(CardLayerTest, FranticPlayNeitherLosesNorStrandsACard) {
    // A fixed seed makes the random run repeatable.
    Random::Seed(7);
    Lay(Ten);
    const Vec2 piles[] = {PointOf(Stock()), PointOf(UpCard())};
    // Called again after each move: with 10 cards the player may draw or take, with 11 only
    // discard, so the play can go on by itself.
    const auto grant = [this] {
        drag->ChangeControl(hand->HandCount() < 11, hand->HandCount() < 11, hand->HandCount() > 10);
    };
    cards->OnMoved = grant;
    grant();

    for (int step = 0; step < 3000; ++step) {
        const Vec2 anywhere{Random::Range(-650.f, 650.f), Random::Range(-380.f, 150.f)};
        // One step in five goes to a pile, and the pointer is down in three of four, which mixes
        // taps, drags and flicks. Of the steps, 1% cancel by force, 1% cancel without it and 2%
        // sort the hand.
        Pointer(Random::Value() < 0.2f ? piles[Random::Range(0, 2)] : anywhere, Random::Value() < 0.75f);
        const float luck = Random::Value();
        if (luck < 0.02f) {
            cards->CancelDragging(-1, luck < 0.01f);
        } else if (luck < 0.04f) {
            hand->SortHand();
        }
    }
    LetGo();

    // Makes sure that the run really played some turns; the checks after it would mean little if
    // nothing had moved.
    EXPECT_GT(cards->throwPile->Count(), 5);
    // The opponent keeps 10 cards throughout, so the other 42 must be in the hand or on the two
    // piles.
    EXPECT_EQ(hand->HandCount() + cards->deckPile->Count() + cards->throwPile->Count(), 42);
    ExpectHandAtRest();
    for (const Ref<Card>& card : cards->throwPile->Cards) {
        EXPECT_LT(glm::distance(card->GetNode().Position(), cards->throwPile->GetNode().Position()), 0.3f);
    }
    EXPECT_TRUE(std::ranges::is_sorted(cards->throwPile->Cards, {}, &Card::SortingOrder));
}

TEST_F(CardLayerTest, ACardComesBackFromThePoolAsNew) {
    Card& card = cards->cardPool->GetCard();
    const float shadow = card.shadowDeckRenderer->Alpha();
    card.SetHighlightNo(1);
    card.SetBlocked(true);
    EXPECT_EQ(card.frontRenderer->Tint(), card.surfaceBlockedHighlightColors[1]);
    card.SetLayOff(0);
    card.SetFade(0);
    card.SetNo(Card::Joker + 1);
    EXPECT_FALSE(card.GetNode().ActiveSelf());

    cards->cardPool->ReturnCard(card);
    // The second return is deliberate: the card must still be listed once, or two callers could be
    // handed the same card.
    cards->cardPool->ReturnCard(card);

    EXPECT_EQ(cards->cardPool->Count(), 1);
    ASSERT_EQ(&cards->cardPool->GetCard(), &card);
    EXPECT_TRUE(card.GetNode().ActiveSelf());
    EXPECT_EQ(card.frontRenderer->Tint(), Color::White);
    EXPECT_EQ(card.highlightBorderRenderer->Alpha(), 0);
    EXPECT_EQ(card.shadowDeckRenderer->Alpha(), shadow);
    EXPECT_FALSE(card.layOffOutline->GetNode().ActiveSelf());
}

TEST_F(CardLayerTest, AReturnedShadowRestsBeforeItIsUsedAgain) {
    ShadowPool& pool = *drag->shadowPool;
    FakeShadow& first = pool.GetShadow();
    pool.ReturnShadow(first);
    Seconds(0.9);
    // This second shadow is not given back, so after 1.1 s the first one is the shadow that has
    // rested long enough.
    EXPECT_NE(&pool.GetShadow(), &first);
    Seconds(0.2);
    EXPECT_EQ(&pool.GetShadow(), &first);
}

} // namespace
