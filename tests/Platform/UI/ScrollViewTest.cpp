/*
 * Scrolls a column of twenty rows, 2000 high in all, behind a viewport of 250, by drag, wheel,
 * written velocity and normalised position. The content's y offset is 0 at the top and 1750 at the
 * bottom, while the normalised position runs the other way, from 1 to 0. Painting is checked
 * through a painter that only records tints and clips.
 */
#include "Platform/UI/ScrollView.h"

#include <gmock/gmock.h>

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "support/InterfaceTest.h"

using namespace engine;

namespace {

struct RecordingPainter : Painter {
    void SetTransform(const Mat4&) override {}
    void Draw(const Sprite&, const Rect&, Color tint, Fill, Blend) override { alphas.push_back(tint.a); }
    void Draw(const TextBlock&, const Rect&, Color) override {}
    void PushClip(const Rect& rect) override { clips.push_back(rect); }
    void PopClip() override { ++pops; }

    std::vector<float> alphas;
    std::vector<Rect> clips;
    int pops = 0;
};

/// Twenty rows of 100 behind a viewport of 250.
struct ScrollViewTest : InterfaceTest {
    ScrollViewTest() {
        view.content->Add<Column>().fit = Fit::Height;
        for (int i = 0; i < 20; ++i) {
            AddRow();
        }
        Frames();
    }

    Node& AddRow() {
        Node& row = Box(*view.content, {300, 100});
        row.Add<Image>().pointerTarget = true;
        return row;
    }
    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = ScrollView::AddTo(Box(screen, {300, 250}), ScrollView::Axis::Vertical);
};

} // namespace

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreNeitherPaintedNorHit) {
    view.GetNode().Add<CanvasGroup>(0.5f);
    Frames();
    RecordingPainter painter;
    Canvas::PaintAll(painter);
    // The viewport spans y 125 to -125, so only the rows starting at 125, 25 and -75 show. The
    // group's 0.5 reaches each one's tint.
    EXPECT_THAT(painter.alphas, testing::ElementsAre(0.5f, 0.5f, 0.5f));
    EXPECT_THAT(painter.clips, testing::ElementsAre(view.viewport->WorldRect()));
    EXPECT_EQ(painter.pops, 1);

    EXPECT_EQ(EventSystem::HitTest({0, -120}), &view.content->Child(2));
    // The third row goes on down to -175, but the viewport cuts it off at -125.
    EXPECT_EQ(EventSystem::HitTest({0, -130}), nullptr);
}

TEST_F(ScrollViewTest, FollowsThePointerAnywhereAndCoastsUntilTouched) {
    Drag({0, 0}, {500, 200});
    // The pointer has left the 300 wide view, yet the drag goes on. Its 500 sideways are ignored
    // on a vertical axis.
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(0, 200));
    Release();
    Frames(10);
    EXPECT_GT(Scrolled(), 300);

    const float caught = Scrolled();
    Tap({0, 0});
    Frames(10);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, GivesALittlePastItsEndAndSpringsBack) {
    Drag({0, 0}, {0, -200});
    // The content gives way by less than the 200 the pointer moved.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
    EXPECT_GT(view.VerticalNormalizedPosition(), 1);
    Release();
    Seconds(2);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(ScrollViewTest, AWrittenVelocityEndsAtTheEdge) {
    for (const auto movement : {ScrollView::Movement::Clamped, ScrollView::Movement::Elastic}) {
        view.movement = movement;
        view.SetVerticalNormalizedPosition(1);
        view.velocity = {0, 9000};
        Seconds(3);
        // Exactly 2000 - 250, with no overshoot left over.
        EXPECT_EQ(Scrolled(), 1750);
    }
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    Point({0, 0}, false);
    Input::FeedWheel({0, -2});
    Frames();
    EXPECT_EQ(Scrolled(), 2 * view.wheelStep);
    // Five steps back from two would pass the start, so the wheel stops at 0.
    Input::FeedWheel({0, 5});
    Frames();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ScrollingToTheBottomCountsARowAddedJustNow) {
    const Node& row = AddRow();
    // No frame runs after the row is added, so this call has to count it by itself: with the old
    // height the row would end 100 lower, at -225.
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(row.WorldRect().min.y, -125);
}
