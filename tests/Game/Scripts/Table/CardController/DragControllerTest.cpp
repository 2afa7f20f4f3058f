/*
 * Plays the pointer against a laid table and checks where the cards end up. Press(), MoveTo() and
 * LetGo() make a drag, ChangeControl() says which moves are allowed, and the outcome is read from
 * the hand, the piles and two logs: moves for the game actions and reports for the new orders of
 * the hand. Several tests differ just in when the card is released or in what was allowed at that
 * time.
 */
#include "support/CardTableTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A run, a set and four loose cards worth 1 + 2 + 4 + 8 = 15, already in the order that the tests
// expect to find again.
const std::string Ten = "3c 4c 5c Qd Qh Qs Ad 2h 4s 8s";
const std::string Eleven = Ten + " Kc";

using DragControllerTest = CardTableTest;

TEST_F(DragControllerTest, TheCardStaysUnderThePointerFromTheFirstFrame) {
    Lay(Ten);
    Card& card = Held("Qh");
    const auto onScreen = [&] { return world.camera->WorldToScreen(card.GetNode().Position()); };
    // The distance from the card's centre to the point where it is gripped. It has to stay the
    // same during the drag, or the card would jump under the pointer.
    const Vec2 grip = PointOf(card) - onScreen();

    Press(card);
    Pointer(OverTable, true);

    EXPECT_LT(glm::distance(onScreen() + grip, OverTable), 4);
    EXPECT_EQ(card.SortingOrder(), CardLayer::MovingCardSortingOrderMultiplier);
}

TEST_F(DragControllerTest, ReorderingRecoloursTheHandAndReportsItOnRelease) {
    Lay("3c 4c Qd Qh Qs Ad 5c 2h 4s 8s");
    // Taken before the press, as the cards may shift once one of them is lifted.
    const Vec2 afterTheFour = PointOf(Held("Qd"));

    Press(Held("5c"));
    MoveTo(afterTheFour);
    EXPECT_THAT(reports, IsEmpty());
    LetGo();

    ExpectHand(Ten);
    // One character for each card in hand order: a digit names the meld it belongs to, a dot means
    // none.
    EXPECT_EQ(Melds(), "000111....");
    EXPECT_THAT(reports, ElementsAre(CardsNamed(Ten)));
    // The loose cards add up to 15; without the highest of them, the 8s, 7 remain.
    EXPECT_EQ(score, std::pair(7, 15));
    EXPECT_THAT(moves, IsEmpty());
}

TEST_F(DragControllerTest, ATapLeavesEveryCardWhereItIs) {
    Lay(Eleven);
    drag->ChangeControl(false, false, true);
    // Loops over a copy of the list, since pressing a card may change the hand's own list.
    for (const Ref<Card>& card : CardList(hand->handCardList)) {
        Press(*card);
        LetGo();
        ExpectHand(Eleven);
    }
    EXPECT_THAT(moves, IsEmpty());
    // Eleven taps leave a single report, because the order of the hand does not change between
    // them.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DragControllerTest, LiftingACardUncoloursWhatIsLeftTooShort) {
    Lay("Ac 2c 3c 4c 5c 6c 7c Qd Qh Qs");
    const std::pair<std::string, std::string> cases[] = {
        {"4c", "000.000111"}, {"3c", "...0000111"}, {"7c", "000000.111"}, {"Qh", "0000000..."}};
    for (const auto& [lifted, melds] : cases) {
        Press(Held(lifted));
        EXPECT_EQ(Melds(), melds) << lifted;
        LetGo();
        EXPECT_EQ(Melds(), "0000000111");
    }
}

TEST_F(DragControllerTest, ATapOnTheStockDrawsAtThePressAndEndsInTheHand) {
    Lay(Ten);
    drag->ChangeControl(true, true, false);

    Press(Stock());
    EXPECT_THAT(moves, ElementsAre("try to pick", "draw"));
    LetGo();

    ExpectHand(Ten + " Kd");
    EXPECT_THAT(moves, ElementsAre("try to pick", "draw", "moved with 11"));
    EXPECT_EQ(cards->deckPile->Count(), 30);
}

TEST_F(DragControllerTest, AStockCardHeldOverTheTableIsDiscarded) {
    Lay(Ten);
    drag->ChangeControl(true, true, false);
    // The press before ended inside the hand; this one must not.
    Drag(Held("Ad"), PointOf(Held("Ad")));

    Press(Stock());
    // The pointer rests on the stock, outside the hand, so the release discards the drawn card
    // although the press was made when only drawing was allowed.
    Seconds(0.7);
    LetGo();

    ExpectHand(Ten);
    EXPECT_THAT(moves, ElementsAre("try to pick", "draw", "discard 51", "moved with 10"));
    EXPECT_EQ(UpCard().No(), CardNamed("Kd"));
}

TEST_F(DragControllerTest, TheUpCardIsTakenOnlyByDroppingItIntoTheHand) {
    Lay(Ten, "9h 6c");
    drag->ChangeControl(true, true, false);
    const Quat tilt = UpCard().GetNode().Rotation();

    // Dropped outside the hand the card was only tried: it returns to the pile at nearly its old
    // tilt, and no "take" is logged.
    Drag(UpCard(), OverTable);
    EXPECT_THAT(moves, ElementsAre("try to pick"));
    EXPECT_LT(AngleBetween(UpCard().GetNode().Rotation(), tilt), 0.2f);

    moves.clear();
    // Dropped at the place of the Qd, the 6c goes in before it and lengthens the run to 3-4-5-6.
    Drag(UpCard(), PointOf(Held("Qd")));
    ExpectHand("3c 4c 5c 6c Qd Qh Qs Ad 2h 4s 8s");
    EXPECT_THAT(moves, ElementsAre("try to pick", "take 31", "moved with 11"));
    EXPECT_TRUE(Reachable(UpCard()));
}

TEST_F(DragControllerTest, AFlickDiscards) {
    Lay(Eleven);
    drag->ChangeControl(false, false, true);

    Press(Held("Qh"));
    // The pointer is already up in the first frame over the table, so the drag has to use the
    // place of the release and not the last place where it was held.
    Pointer(OverTable, false);
    Settle();

    ExpectHand("3c 4c 5c Qd Qs Ad 2h 4s 8s Kc");
    EXPECT_THAT(moves, ElementsAre("try to throw", "discard 24", "moved with 10"));
    EXPECT_EQ(Melds(), "000.......");
    // With the Qh gone the other queens are loose: 10 + 10 + 1 + 2 + 4 + 8 + 10 = 45, and 35
    // without one of the tens.
    EXPECT_EQ(score, std::pair(35, 45));
    EXPECT_EQ(UpCard().HighlightNo(), Card::Unmarked);
    EXPECT_EQ(UpCard().SortingOrder(), TableOrder::Discards + 1);
    EXPECT_LT(glm::distance(UpCard().GetNode().Position(), cards->throwPile->GetNode().Position()), 0.2f);
}

TEST_F(DragControllerTest, ForbiddenMovesAreOnlyTried) {
    Lay(Eleven);
    Drag(Stock(), PointOf(Held("Ad")));
    Drag(UpCard(), PointOf(Held("Ad")));
    Drag(Held("4c"), OverTable);
    drag->ChangeControl(false, false, true);
    // Discarding is allowed by now, but the card last taken from the discards may not go straight
    // back.
    drag->lastPickedCardFromThrowZoneNo = CardNamed("Kc");
    Drag(Held("Kc"), OverTable);
    // Five drags give four entries: with everything disabled the last one is not even logged as a
    // try.
    drag->fullDisable = true;
    Drag(Held("Ad"), OverTable);

    EXPECT_THAT(moves, ElementsAre("try to pick", "try to pick", "try to throw", "try to throw"));
    ExpectHand(Eleven);
    EXPECT_EQ(cards->deckPile->Count(), 30);
    EXPECT_EQ(cards->throwPile->Count(), 1);
}

TEST_F(DragControllerTest, ACarrierHeldToTheHandsEdgeNeverLeavesTheHand) {
    Lay(Eleven);
    drag->ChangeControl(false, false, true);
    drag->canFreeControl = false;

    Press(Held("Qh"));
    MoveTo(OverTable);
    // The carrier stops at the height of the hand's edge although the pointer is far above it, so
    // the card still counts as part of the hand when it is released.
    EXPECT_LT(std::abs(drag->slot->Position().y - drag->handEdge->Position().y), 0.001f);
    EXPECT_TRUE(hand->IsCardInHandList(Held("Qh")));
    LetGo();

    EXPECT_EQ(hand->HandCount(), 11);
    EXPECT_EQ(cards->throwPile->Count(), 1);
    EXPECT_THAT(moves, testing::Not(testing::Contains(testing::StartsWith("discard"))));
}

TEST_F(DragControllerTest, ACancelledDragPutsTheCardBack) {
    Lay(Ten);
    drag->ChangeControl(true, true, true);
    // Clears the log just before the cancel, then goes on moving and releases, to show that the
    // rest of the gesture no longer does anything.
    const auto cancel = [this](const Card& card, Vec2 at, bool force) {
        Press(card);
        MoveTo(at);
        moves.clear();
        cards->CancelDragging(-1, force);
        MoveTo(OverTable);
        LetGo();
    };

    cancel(UpCard(), PointOf(Held("Ad")), false);
    ExpectHand(Ten);
    EXPECT_EQ(UpCard().No(), CardNamed("9h"));
    EXPECT_THAT(moves, IsEmpty());

    cancel(Held("3c"), OverTable, true);
    ExpectHand("4c 5c Qd Qh Qs Ad 2h 4s 8s 3c");
    EXPECT_THAT(moves, IsEmpty());

    // The draw took place at the press and cannot be undone, so the cancelled card goes to the end
    // of the hand, which now holds 11.
    cancel(Stock(), OverTable, true);
    ExpectHand("4c 5c Qd Qh Qs Ad 2h 4s 8s 3c Kd");
    EXPECT_THAT(moves, ElementsAre("moved with 11"));
    EXPECT_EQ(reports.back(), NumbersOf(hand->handCardList));
}

TEST_F(DragControllerTest, ACardCaughtInFlightFollowsThePointerAndItsFlightStillEnds) {
    Lay(Ten);
    bool landed = false;
    cards->PickCardFromDeck().OnComplete([&] { landed = true; });
    // Long enough for the card to be under way, but not yet at rest in the hand.
    Frames(8);

    Card& card = Held("Kd");
    Press(card);
    MoveTo(OverTable);

    // The completion must still come for a caught card, as whoever waits for the flight would
    // otherwise never go on.
    EXPECT_TRUE(landed);
    EXPECT_LT(glm::length(card.GetNode().LocalPosition()), 0.02f);
    LetGo();
    ExpectHand(Ten + " Kd");
}

} // namespace
