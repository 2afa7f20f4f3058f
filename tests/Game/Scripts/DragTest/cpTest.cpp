#include <gmock/gmock.h>

#include "Game/Scenes/DragTest/DragTestScene.h"
#include "Game/Scripts/DragTest/cp.h"
#include "Platform/Graphics/Screen.h"
#include "support/EngineTest.h"

namespace {

class cpTest : public EngineTest {
protected:
    cpTest() {
        Screen::Open(1688, 780);
        Instantiate(BuildDragTestScene, Root());
        Seconds(1);
        hand = Root().GetInChildren<cp>();
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    Card& At(int index) const { return *hand->Cards().at(static_cast<size_t>(index)); }
    Vec3 HolderPoint(int index) const { return At(index).GetNode().Parent()->Position(); }
    std::string Label() const { return hand->debugText->String(); }

    cp* hand = nullptr;
};

TEST_F(cpTest, TheArcSpansAtMostTheLargestAngleBetweenCardsAndNothingForOneCard) {
    struct Case {
        int count;
        float height, width, span;
    };
    // A half circle, limited by the angle; a flat arc; a sagitta below the chord; and too few cards to span anything.
    for (const Case& c : {Case{2, 0.5f, 1, 5}, Case{11, 0.5f, 1, 50}, Case{3, -0.5f, 1, -10}, Case{3, 0, 1, 0.0573f},
                          Case{10, 0.6f, 9, 30.38f}, Case{1, 0.5f, 1, 0}, Case{0, 0.5f, 1, 0}, Case{5, 0, 0, 0}}) {
        hand->height = c.height;
        hand->width = c.width;
        const cp::Arc arc = hand->ArcFor(c.count);
        EXPECT_NEAR(arc.span, c.span, 0.01f) << c.count << " cards, " << c.height << " by " << c.width;
        EXPECT_NEAR(arc.step, c.count > 1 ? c.span / static_cast<float>(c.count - 1) : 0, 0.01f);
        EXPECT_TRUE(std::isfinite(arc.radius));
    }
}

TEST_F(cpTest, ADragPreviewsTheNewOrderAndCommitsItAtTheEnd) {
    const std::vector<int> dealt = NumbersOf(hand->Cards());
    hand->OnCardClicked(1);
    hand->OnCardDragging(HolderPoint(4));
    Seconds(1);
    EXPECT_EQ(hand->ShiftIndex(), 4);
    EXPECT_EQ(NumbersOf(hand->Cards()), dealt) << "only a preview while held";
    EXPECT_EQ(At(4).GetNode().Parent()->Name(), "CardHolder_3");
    EXPECT_THAT(Label(), testing::HasSubstr("shiftindex:4"));

    hand->OnCardDragEnd();
    Seconds(1);
    std::vector<int> moved = dealt;
    std::rotate(moved.begin() + 1, moved.begin() + 2, moved.begin() + 5);
    EXPECT_EQ(NumbersOf(hand->Cards()), moved);
    for (int i = 0; i < hand->Count(); ++i) {
        EXPECT_EQ(At(i).SortingOrder(), i);
        EXPECT_EQ(At(i).GetNode().Parent()->Name(), fmt::format("CardHolder_{}", i));
        EXPECT_NEAR(glm::length(At(i).GetNode().LocalPosition()), 0, 1e-4f);
    }
}

TEST_F(cpTest, ALiftedCardLeavesAGapAndKeepsTheOrderItHadOnTheWayOut) {
    const std::vector<int> dealt = NumbersOf(hand->Cards());
    hand->OnCardClicked(2);
    hand->OnCardDragging(HolderPoint(5));
    const Vec3 up = At(2).GetNode().Parent()->TransformDirection({0, hand->liftHeight + 1, 0});
    hand->OnCardDragging(HolderPoint(5) + up);
    hand->OnCardDragging(HolderPoint(5) + up * 1.1f);
    Seconds(1);
    EXPECT_TRUE(hand->CardOutOfBounds());
    EXPECT_EQ(hand->DraggingCardIndex(), 5);
    EXPECT_EQ(hand->ShiftIndex(), -1);
    // The cards after it close the gap, on an arc for one card fewer.
    EXPECT_EQ(At(6).GetNode().Parent()->Name(), "CardHolder_5");
    EXPECT_EQ(At(9).GetNode().Parent()->Name(), "CardHolder_8");
    const cp::Arc arc = hand->ArcFor(hand->Count() - 1);
    EXPECT_NEAR(At(9).GetNode().Parent()->LocalEuler().z, arc.span / 2, 0.01f);

    hand->OnCardDragEnd();
    std::vector<int> moved = dealt;
    std::rotate(moved.begin() + 2, moved.begin() + 3, moved.begin() + 6);
    EXPECT_EQ(NumbersOf(hand->Cards()), moved);
}

TEST_F(cpTest, RemovingACardEndsTheDragAndTheLabelGoesNeutral) {
    EXPECT_THAT(Label(),
                testing::AllOf(testing::HasSubstr("_draggingCardIndex: -1"), testing::HasSubstr("direction:None"),
                               testing::HasSubstr("draggingX:0.00"), testing::HasSubstr("near:-1")));
    int reported = -1;
    hand->OnCountChanged.Add(nullptr, [&reported](int count) { reported = count; });

    hand->OnCardClicked(3);
    hand->OnCardDragging(HolderPoint(6));
    Card& held = At(3);
    hand->Remove(held);
    Seconds(1);
    EXPECT_EQ(reported, 9);
    EXPECT_EQ(hand->DraggingCard(), nullptr);
    EXPECT_EQ(hand->DraggingCardIndex(), -1);
    EXPECT_EQ(hand->ShiftIndex(), -1);
    EXPECT_THAT(Label(), testing::HasSubstr("direction:None"));
    EXPECT_EQ(held.GetNode().Parent(), &Scenes::Root());
    hand->OnCardDragging(HolderPoint(1));
    hand->OnCardDragEnd();

    hand->Remove(held);
    hand->RemoveAt(42);
    EXPECT_EQ(reported, 9) << "a card that is not in the hand changes nothing";
    hand->RemoveAll();
    Seconds(1);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(hand->GetNode().ChildCount(), 0) << "the holders go with their cards";
}

} // namespace
