#include "support/CardTableTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Ten = "3h 4h 5h Qs Qd Qc As 2d 4c 8c";
const std::string Eleven = Ten + " Kh";

using DragControllerTest = CardTableTest;

TEST_F(DragControllerTest, TheCardStaysUnderThePointerFromTheFirstFrame) {
    Lay(Ten);
    Card& card = Held("Qd");
    const auto onScreen = [&] { return world.camera->WorldToScreen(card.GetNode().Position()); };
    const Vec2 grip = PointOf(card) - onScreen();

    Press(card);
    Pointer(OverTable, true);

    EXPECT_LT(glm::distance(onScreen() + grip, OverTable), 4);
    EXPECT_EQ(card.SortingOrder(), CardLayer::MovingCardSortingOrderMultiplier);
}

TEST_F(DragControllerTest, ReorderingRecoloursTheHandAndReportsItOnRelease) {
    Lay("3h 4h Qs Qd Qc As 5h 2d 4c 8c");
    const Vec2 afterTheFour = PointOf(Held("Qs"));

    Press(Held("5h"));
    MoveTo(afterTheFour);
    EXPECT_THAT(reports, IsEmpty());
    LetGo();

    ExpectHand(Ten);
    EXPECT_EQ(Melds(), "000111....");
    EXPECT_THAT(reports, ElementsAre(CardsNamed(Ten)));
    EXPECT_EQ(score, std::pair(7, 15));
    EXPECT_THAT(moves, IsEmpty());
}

TEST_F(DragControllerTest, ATapLeavesEveryCardWhereItIs) {
    Lay(Eleven);
    drag->ChangeControl(false, false, true);
    for (const Ref<Card>& card : CardList(hand->handCardList)) {
        Press(*card);
        LetGo();
        ExpectHand(Eleven);
    }
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DragControllerTest, LiftingACardUncoloursWhatIsLeftTooShort) {
    Lay("Ah 2h 3h 4h 5h 6h 7h Qs Qd Qc");
    const std::pair<std::string, std::string> cases[] = {
        {"4h", "000.000111"}, {"3h", "...0000111"}, {"7h", "000000.111"}, {"Qd", "0000000..."}};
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

    ExpectHand(Ten + " Ks");
    EXPECT_THAT(moves, ElementsAre("try to pick", "draw", "moved with 11"));
    EXPECT_EQ(cards->deckPile->Count(), 30);
}

TEST_F(DragControllerTest, AStockCardHeldOverTheTableIsDiscarded) {
    Lay(Ten);
    drag->ChangeControl(true, true, false);
    // The press before ended inside the hand; this one must not.
    Drag(Held("As"), PointOf(Held("As")));

    Press(Stock());
    Seconds(0.7);
    LetGo();

    ExpectHand(Ten);
    EXPECT_THAT(moves, ElementsAre("try to pick", "draw", "discard 51", "moved with 10"));
    EXPECT_EQ(UpCard().No(), CardNamed("Ks"));
}

TEST_F(DragControllerTest, TheUpCardIsTakenOnlyByDroppingItIntoTheHand) {
    Lay(Ten, "9d 6h");
    drag->ChangeControl(true, true, false);
    const Quat tilt = UpCard().GetNode().Rotation();

    Drag(UpCard(), OverTable);
    EXPECT_THAT(moves, ElementsAre("try to pick"));
    EXPECT_LT(AngleBetween(UpCard().GetNode().Rotation(), tilt), 0.2f);

    moves.clear();
    Drag(UpCard(), PointOf(Held("Qs")));
    ExpectHand("3h 4h 5h 6h Qs Qd Qc As 2d 4c 8c");
    EXPECT_THAT(moves, ElementsAre("try to pick", "take 31", "moved with 11"));
    EXPECT_TRUE(Reachable(UpCard()));
}

TEST_F(DragControllerTest, AFlickDiscards) {
    Lay(Eleven);
    drag->ChangeControl(false, false, true);

    Press(Held("Qd"));
    Pointer(OverTable, false);
    Settle();

    ExpectHand("3h 4h 5h Qs Qc As 2d 4c 8c Kh");
    EXPECT_THAT(moves, ElementsAre("try to throw", "discard 24", "moved with 10"));
    EXPECT_EQ(Melds(), "000.......");
    EXPECT_EQ(score, std::pair(35, 45));
    EXPECT_EQ(UpCard().HighlightNo(), Card::Unmarked);
    EXPECT_EQ(UpCard().SortingOrder(), TableOrder::Discards + 1);
    EXPECT_LT(glm::distance(UpCard().GetNode().Position(), cards->throwPile->GetNode().Position()), 0.2f);
}

TEST_F(DragControllerTest, ForbiddenMovesAreOnlyTried) {
    Lay(Eleven);
    Drag(Stock(), PointOf(Held("As")));
    Drag(UpCard(), PointOf(Held("As")));
    Drag(Held("4h"), OverTable);
    drag->ChangeControl(false, false, true);
    drag->lastPickedCardFromThrowZoneNo = CardNamed("Kh");
    Drag(Held("Kh"), OverTable);
    drag->fullDisable = true;
    Drag(Held("As"), OverTable);

    EXPECT_THAT(moves, ElementsAre("try to pick", "try to pick", "try to throw", "try to throw"));
    ExpectHand(Eleven);
    EXPECT_EQ(cards->deckPile->Count(), 30);
    EXPECT_EQ(cards->throwPile->Count(), 1);
}

TEST_F(DragControllerTest, ACancelledDragPutsTheCardBack) {
    Lay(Ten);
    drag->ChangeControl(true, true, true);
    const auto cancel = [this](const Card& card, Vec2 at, bool force) {
        Press(card);
        MoveTo(at);
        moves.clear();
        cards->CancelDragging(-1, force);
        MoveTo(OverTable);
        LetGo();
    };

    cancel(UpCard(), PointOf(Held("As")), false);
    ExpectHand(Ten);
    EXPECT_EQ(UpCard().No(), CardNamed("9d"));
    EXPECT_THAT(moves, IsEmpty());

    cancel(Held("3h"), OverTable, true);
    ExpectHand("4h 5h Qs Qd Qc As 2d 4c 8c 3h");
    EXPECT_THAT(moves, IsEmpty());

    cancel(Stock(), OverTable, true);
    ExpectHand("4h 5h Qs Qd Qc As 2d 4c 8c 3h Ks");
    EXPECT_THAT(moves, ElementsAre("moved with 11"));
    EXPECT_EQ(reports.back(), NumbersOf(hand->handCardList));
}

TEST_F(DragControllerTest, ACardCaughtInFlightFollowsThePointerAndItsFlightStillEnds) {
    Lay(Ten);
    bool landed = false;
    cards->PickCardFromDeck().OnComplete([&] { landed = true; });
    Frames(8);

    Card& card = Held("Ks");
    Press(card);
    MoveTo(OverTable);

    EXPECT_TRUE(landed);
    EXPECT_LT(glm::length(card.GetNode().LocalPosition()), 0.02f);
    LetGo();
    ExpectHand(Ten + " Ks");
}

} // namespace
