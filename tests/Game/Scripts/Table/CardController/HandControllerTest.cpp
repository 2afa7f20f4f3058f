/*
 * Checks how the hand sorts itself and where the arc puts its slots. The sorting tests lay a
 * shuffled or half-ordered hand, sort it and compare melds, score and order. The last test looks
 * from the camera, on several screen sizes, at whether the corners of the cards can be seen and
 * touched.
 */
#include "support/CardTableTest.h"

namespace {

using HandControllerTest = CardTableTest;

TEST_F(HandControllerTest, TheFirstSortFindsTheMelds) {
    Lay("Qs 5h As 3h Qd 8c 4h 2d Qc 4c");
    hand->SortHand();
    Settle();

    // The loose cards are A, 2, 4 and 8, together 15, and 7 without the 8.
    EXPECT_EQ(score, std::pair(7, 15));
    EXPECT_EQ(Melds(), "000111....");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(HandControllerTest, ASortThatGainsNothingKeepsThePlayersMeldsAndOrdersTheDeadwood) {
    Lay("8c Qd Qs Qc 4s As 3h 4h 5h 8d");
    hand->CheckHandChange();
    const auto before = score;
    hand->SortHand();
    Settle();
    // The melds stay in the order in which the player had them; the loose cards follow by rising
    // rank. A second sort finds nothing to change and so sends no report.
    ExpectHand("Qd Qs Qc 3h 4h 5h As 4s 8c 8d");
    EXPECT_EQ(score, before);

    reports.clear();
    hand->SortHand();
    EXPECT_TRUE(reports.empty());
}

TEST_F(HandControllerTest, AMeldedJokerStaysInItsMeldWhenTheOtherIsDeadwood) {
    cards->totalCardsInDeck = 54;
    Lay("Kh X Ks 9c 2d 6h Jd 4s X 7c");
    hand->CheckHandChange();
    // The sorter would use the second joker, so take its chance away: no order can lower a deadwood of 0.
    const CardList asPlayed = hand->handCardList;
    hand->handCardList.resize(3);
    // With just the three melded cards in the list the score is 0, which the sort then takes as
    // the best so far. The full hand is put back before sorting.
    hand->GetDeadWoodScore();
    hand->handCardList = asPlayed;

    hand->SortHand();
    Settle();

    ExpectHand("Kh X Ks X 2d 4s 6h 7c 9c Jd");
}

TEST_F(HandControllerTest, TheArcRunsFromOneEndOfItsChordToTheOther) {
    auto& arc = Spawn<HandSlotArc>();
    arc.handSettingsSo = std::make_shared<HandSettingsSO>();
    arc.CacheSlots();

    EXPECT_LT(glm::distance(arc.GetSlotPosition(9, -1), Vec3(-1.5f, 0, 0)), 0.001f);
    EXPECT_LT(glm::distance(arc.GetSlotPosition(9, 4), Vec3(0, 0.07f, 0)), 0.001f);
    // Indices outside the hand are held to its ends: -1 gives the first slot and 40 the last.
    // Index 4 of 9 is the middle, at the top of the arc.
    EXPECT_LT(glm::distance(arc.GetSlotPosition(10, 40), Vec3(1.5f, 0, 0)), 0.001f);
    EXPECT_NEAR(arc.GetSlotRotationZ(10, 0) - arc.GetSlotRotationZ(10, 1), 1.1875f, 0.001f);
    // Hands of 3 and of 12 cards use the slots laid out for 11.
    EXPECT_EQ(arc.GetSlotPosition(3, 2), arc.GetSlotPosition(11, 2));
    EXPECT_EQ(arc.GetSlotPosition(12, 2), arc.GetSlotPosition(11, 2));
}

class HandOnScreenTest : public testing::WithParamInterface<std::pair<int, int>>, public CardTableTest {
protected:
    HandOnScreenTest() : CardTableTest(GetParam().first, GetParam().second) {}
};

TEST_P(HandOnScreenTest, EveryIndexOfElevenCardsShows) {
    Lay("3h 4h 5h 6h Qs Qd Qc As 2d 4c Kh");
    // The corners of the rank and its suit, as fractions of the face from its centre.
    const Vec2 corners[] = {{0.45f, 0.46f}, {0.11f, 0.46f}, {0.45f, 0.01f}, {0.15f, 0.01f}};
    const Rect screen{-Screen::Size() / 2.f, Screen::Size() / 2.f};
    for (const Ref<Card>& card : hand->handCardList) {
        for (const Vec2 corner : corners) {
            const Vec3 onCard = card->GetNode().TransformPoint(card->boxCollider->size * Vec3(corner, 0));
            const Vec2 point = world.camera->WorldToScreen(onCard);
            EXPECT_TRUE(screen.Contains(point));
            const auto hit =
                Physics::Raycast(world.camera->ScreenPointToRay(point), Physics::Unlimited, drag->cardMask);
            EXPECT_TRUE(hit && hit->collider == card->boxCollider);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HandOnScreenTest,
                         testing::Values(std::pair(1688, 780), std::pair(1280, 720), std::pair(1600, 720)));

} // namespace
