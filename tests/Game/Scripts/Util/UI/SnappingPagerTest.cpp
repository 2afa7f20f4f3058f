/*
 * Drags, swipes and taps on horizontal pagers and checks which panel comes to rest in the middle.
 * Build fills a scroll view with panels, adds the pager type that the test asks for and collects
 * its direction events in directions. Settings are made before the first frame, or followed by
 * another call of Setup. Resting lets the glide end before it reads the selected panel.
 */
#include <gmock/gmock.h>

#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "support/InterfaceTest.h"

using testing::ElementsAre;

namespace {

struct SnappingPagerTest : InterfaceTest {
    template <class Pager>
    Pager& Build(int panels, Vec2 viewSize = {400, 250}) {
        Node& node = Box(screen, viewSize);
        const ScrollView& view = ScrollView::AddTo(node, ScrollView::Axis::Horizontal);
        for (int i = 0; i < panels; ++i) {
            view.content->AddChild("Holder").Add<Button>();
        }
        auto& pager = node.Add<Pager>();
        pager.onPanelChangedToDirection.Add(nullptr, [this](bool forward) { directions.push_back(forward); });
        return pager;
    }

    void AddPagination(SnappingPager& pager, int toggles) {
        pager.pagination = screen.AddChild("Pagination").Add<ToggleGroup>();
        for (int i = 0; i < toggles; ++i) {
            // Toggle i stands at x = 50 * i, so a tap at {150, 300} hits toggle 3.
            Box(pager.pagination->GetNode(), {40, 40}, {50 * i, 300}).Add<Toggle>().SetGroup(pager.pagination.Get());
        }
    }

    /// The selected panel once the glide is over, which must be in the middle.
    static int Resting(const SnappingPager& pager) {
        Seconds(2);
        EXPECT_NEAR(pager.Panels().at(pager.SelectedPanel())->Position().x, 0, 0.1);
        return pager.SelectedPanel();
    }

    std::vector<bool> directions;
};

} // namespace

TEST_F(SnappingPagerTest, LaysPanelsOutWithSpacingAndMargins) {
    auto& pager = Build<TableListScroll>(5);
    pager.automaticLayoutMargins.left = 20;
    pager.startingPanel = 7;
    EXPECT_EQ(Resting(pager), 0);
    // 2400 is 5 * 400 + 4 * 100, panels of the view's width with gaps of 100. The last one is then
    // centred at 4 * 500 + 200 = 2200, and the margin of 20 narrows it to 380.
    EXPECT_EQ(pager.Content().Size().x, 2400);
    EXPECT_EQ(pager.Panels()[4]->AnchoredPosition().x, 2200);
    EXPECT_FLOAT_EQ(pager.Panels()[4]->Pivot().x, 0.475f);
    EXPECT_EQ(pager.Panels()[4]->Size().x, 380);
}

TEST_F(SnappingPagerTest, TheSnapRuleChoosesThePanel) {
    using enum SnappingPager::SnapTarget;
    struct Case {
        SnappingPager::SnapTarget rule;
        int from;
        float distance;
        int framesHeldStill, to;
    };
    auto& pager = Build<TableListScroll>(5);
    Frames();
    // Next goes one panel the way of the drag, but a pause of 3 frames before the release makes
    // -60 fall back to panel 2. At the last panel it stays put, and Previous keeps panel 2 even
    // after 400.
    for (const Case& test :
         {Case{Next, 2, -60, 0, 3}, Case{Next, 2, 60, 0, 1}, Case{Next, 2, -60, 3, 2}, Case{Next, 2, -400, 0, 3},
          Case{Next, 4, -60, 0, 4}, Case{Nearest, 2, -60, 0, 2}, Case{Previous, 2, -400, 0, 2}}) {
        pager.snapTarget = test.rule;
        pager.startingPanel = test.from;
        pager.Setup();
        Drag({0, 0}, {test.distance, 0});
        Frames(test.framesHeldStill);
        Release();
        EXPECT_EQ(Resting(pager), test.to) << test.distance << " from " << test.from;
    }
}

TEST_F(SnappingPagerTest, ARingWrapsAndReportsTheWayItMovedBySwipeAndByButton) {
    auto& pager = Build<TableListScroll>(3, {1500, 250});
    pager.sizeControl = SnappingPager::SizeControl::Manual;
    pager.useInfiniteScrolling = true;
    pager.previousButton = Box(screen, {50, 50}, {0, 300}).Add<Button>();
    Frames();
    EXPECT_EQ(pager.Panels()[2]->Position().x, -500);

    for (const int expected : {1, 2, 0, 1}) {
        Swipe({0, 0}, {-100, 0});
        EXPECT_EQ(Resting(pager), expected);
    }
    pager.Setup();
    for (const int expected : {2, 1}) {
        Tap({0, 300});
        EXPECT_EQ(Resting(pager), expected);
    }
    // Steps over the seam keep their direction: 2 to 0 by swipe is forward, 0 to 2 by the button
    // is backward. Setup in between went back to panel 0 without a report.
    EXPECT_THAT(directions, ElementsAre(true, true, true, true, false, false));
}

TEST_F(SnappingPagerTest, AToggleGoesToItsPanelWhichArrivesOnce) {
    auto& pager = Build<OfferScroll>(5);
    AddPagination(pager, 5);
    pager.startingPanel = 1;
    pager.useOcclusionCulling = true;
    std::vector<std::pair<int, int>> arrivals;
    pager.onPanelCentered.Add(nullptr, [&](int now, int before) { arrivals.emplace_back(now, before); });
    Frames();
    EXPECT_FALSE(pager.Panels()[3]->ActiveSelf());

    Tap({150, 300});
    EXPECT_EQ(Resting(pager), 3);
    EXPECT_TRUE(pager.Panels()[3]->ActiveSelf());
    pager.GoToPanel(-9);
    EXPECT_EQ(Resting(pager), 0);
    EXPECT_TRUE(pager.Toggles()[0]->IsOn());
    // Starting on panel 1 is no arrival, and the way from 3 to 0 is one arrival, not three. The -9
    // was clamped to 0.
    EXPECT_THAT(arrivals, ElementsAre(std::pair(3, 1), std::pair(0, 3)));
    EXPECT_THAT(directions, ElementsAre(true, false));
}

TEST_F(SnappingPagerTest, AnOfferDragEndsWhereItLeavesTheHolder) {
    auto& pager = Build<OfferScroll>(3);
    Frames();
    // The holder is 250 high and so reaches 125 up from its middle; y = 300 is outside and must
    // end the drag before the release.
    Drag({0, 0}, {-40, 300});
    EXPECT_FALSE(pager.View().IsDragging());
    EXPECT_EQ(Resting(pager), 0);
    Release();

    Swipe({0, 0}, {-100, 0});
    EXPECT_EQ(Resting(pager), 1);
    EXPECT_EQ(log.Count("OutOfBounds"), 1);
}

TEST_F(SnappingPagerTest, StoppedTimeGivesNoVelocity) {
    const auto& pager = Build<TableListScroll>(3);
    Time::SetScale(0);
    Frames();
    Drag({0, 0}, {-100, 0});
    // With frames of zero length, distance over time would divide by zero, so the velocity has to
    // be 0.
    EXPECT_EQ(pager.Velocity(), Vec2(0));
}

TEST_F(SnappingPagerTest, ABadConfigurationIsLoggedAndLeavesItIdle) {
    auto& pager = Build<OfferScroll>(5);
    AddPagination(pager, 4);
    pager.snapSpeed = -1;
    Frames();
    pager.GoToNextPanel();
    Swipe({0, 0}, {-100, 0});
    // The matcher takes the whole list, so both faults must be named, and the call and the swipe
    // can't pile up further errors.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("4 Toggles and 5 Panels"), testing::HasSubstr("negative"),
                                          testing::HasSubstr("Invalid configuration.")));
}
