/*
 * Builds small node trees on a test screen and checks their rectangles after a frame. Coordinates
 * run from the screen's centre with y upwards, so a box of 400 by 100 spans -200 to 200 and -50 to
 * 50. Changes show after the next frame, or at once with RebuildNow.
 */
#include "Platform/UI/Layout.h"

#include "Platform/UI/Label.h"
#include "support/InterfaceTest.h"

using namespace engine;

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenAndIgnoredChildren) {
    Node& row = Box(screen, {400, 100});
    row.Add<Row>(10, Insets(20)).stretch = true;
    Node& background = row.AddChild("Background").Stretch();
    background.Add<LayoutItem>().ignored = true;
    Node& fixed = Box(row, {50, 10});
    Node& flexible = Box(row, {0, 0});
    flexible.Add<LayoutItem>(1);
    Frames();
    // The padding leaves -180 to 180. The fixed child takes 50, the gap 10, and the flexible child
    // the remaining 300.
    EXPECT_EQ(fixed.WorldRect(), (Rect{{-180, -30}, {-130, 30}}));
    EXPECT_EQ(flexible.WorldRect(), (Rect{{-120, -30}, {180, 30}}));
    EXPECT_EQ(background.WorldRect(), row.WorldRect());

    fixed.SetActive(false);
    Frames();
    // A hidden child gives up its gap as well as its width.
    EXPECT_EQ(flexible.Size().x, 360);
}

TEST_F(LayoutTest, AChildMayBeAnimatedUntilSomethingChanges) {
    Node& row = Box(screen, {400, 100});
    row.Add<Row>(0, Insets(), Anchor::BottomRight);
    Node& child = Box(row, {100, 20});
    Frames();
    EXPECT_EQ(child.WorldRect().max, Vec2(200, -30));

    // A frame without any change must not put the child back, or its own movement would be undone.
    // Resizing the row does align it again, now to the right edge at 300.
    child.SetPosition({0, 0, 0});
    Frames();
    EXPECT_EQ(child.Position().x, 0);
    row.SetSize({600, 100});
    Frames();
    EXPECT_EQ(child.WorldRect().max, Vec2(300, -30));
}

TEST_F(LayoutTest, WidthsGoDownAndWrappedHeightsComeUpInOneFrame) {
    Node& list = Box(screen, {200, 0});
    Node& bubble = list.AddChild("Bubble");
    // Both columns pad by 5, so the label has 200 - 4 * 5 = 180 units of width, and the list is 20
    // units higher than the label.
    for (Node* node : {&list, &bubble}) {
        auto& column = node->Add<Column>(0, Insets(5));
        column.stretch = true;
        column.fit = Fit::Height;
    }
    auto& label = bubble.AddChild("Text").Add<Label>(Text::Literal("gin"), TextStyle{.overflow = Overflow::Wrap});
    label.SetFit(Fit::Height);
    Frames();
    const float oneLine = label.GetNode().Size().y;
    EXPECT_GT(oneLine, 20);
    EXPECT_EQ(list.Size().y, oneLine + 20);

    label.SetString("a long message that takes several lines");
    Frames();
    // The new text has to pass its height up through both columns within this one frame.
    EXPECT_GT(list.Size().y, 2 * oneLine + 20);
    EXPECT_LE(label.RenderedWidth(), 180);
}

TEST_F(LayoutTest, AGridWrapsAndCanBeRebuiltWhileHidden) {
    Node& node = Box(screen, {320, 0});
    node.SetActive(false);
    // Three cells of 100 and two gaps of 10 fill the 320 exactly, so the fourth cell wraps. Two
    // rows of 50 and a gap make the height 110.
    node.Add<Grid>(Vec2(100, 50), Vec2(10, 10)).fit = Fit::Height;
    for (int i = 0; i < 4; ++i) {
        node.AddChild("Cell");
    }
    // An inactive node is laid out too, without waiting for a frame.
    LayoutDriver::RebuildNow(node);
    EXPECT_EQ(node.Size().y, 110);
    EXPECT_EQ(node.Child(2).WorldRect(), (Rect{{60, 5}, {160, 55}}));
    EXPECT_EQ(node.Child(3).WorldRect(), (Rect{{-160, -55}, {-60, -5}}));
}
