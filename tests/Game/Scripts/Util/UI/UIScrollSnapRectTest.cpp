/*
 * Swipes, taps and calls a pager of three pages, then checks where it rests and what it reports.
 * The constructor wires icons, buttons and callback before the first frame, and the tests use
 * RestingPage to let a glide finish before they look at the result.
 */
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"

#include <gmock/gmock.h>

#include "Platform/UI/Button.h"
#include "support/InterfaceTest.h"

using testing::ElementsAre;

namespace {

/// Three pages of 600, with icons and buttons.
struct UIScrollSnapRectTest : InterfaceTest {
    UIScrollSnapRectTest() {
        pager.unselectedPage = Sprite::FromBitmap("off", {1, 1, std::vector<uint8_t>(4)});
        // The sprites differ in size, 1x1 and 2x2 at four bytes a pixel, so an icon's size tells
        // which one it took.
        pager.selectedPage = Sprite::FromBitmap("on", {2, 2, std::vector<uint8_t>(16)});
        // Below the pages: the icons take presses of their own.
        pager.pageSelectionIcons = Box(screen, {300, 50}, {0, -300});
        for (int i = 0; i < 3; ++i) {
            Box(pager.Content(), {600, 200});
            pager.pageSelectionIcons->AddChild("Icon").Add<Image>();
        }
        pager.prevButton = Box(screen, {50, 50}, {-400, 0}).Add<Button>().GetNode();
        pager.nextButton = Box(screen, {50, 50}, {400, 0}).Add<Button>().GetNode();
        pager.OnPageSelection = [this](int page) { reported.push_back(page); };
    }

    /// The page that is exactly in the middle once the glide is over, or -1.
    int RestingPage() {
        Seconds(2);
        for (const Node* page : pager.Content().Children()) {
            // Compared exactly, so a glide that stops a fraction short gives -1.
            if (page->Position().x == 0) {
                return page->SiblingIndex();
            }
        }
        return -1;
    }

    UIScrollSnapRect& pager = UIScrollSnapRect::AddTo(Box(screen, {600, 200}));
    std::vector<int> reported;
};

} // namespace

TEST_F(UIScrollSnapRectTest, AQuickSwipeTurnsThePageAndAnyOtherGoesToTheNearest) {
    struct Case {
        int from;
        float distance;
        int frames, to;
    };
    Frames();
    // A swipe of 150 turns the page in 12 frames but not in 30, and 80 is too short. 1000 in 12
    // frames goes by distance: 1000 / 600 = 1.67, nearest to page 2.
    for (const Case& test : {Case{0, -150, 12, 1}, Case{0, -150, 30, 0}, Case{0, -80, 12, 0}, Case{0, -400, 40, 1},
                             Case{0, -1000, 12, 2}, Case{2, 150, 12, 1}, Case{2, -400, 12, 2}, Case{0, 400, 12, 0}}) {
        pager.SetSelectedPage(test.from);
        Swipe({0, 0}, {test.distance, 0}, test.frames);
        EXPECT_EQ(RestingPage(), test.to) << test.distance << " in " << test.frames << " frames";
    }
}

TEST_F(UIScrollSnapRectTest, AGlideReportsEveryPageButAJumpIsSilentAndEndsTheGlide) {
    Frames();
    pager.SetSelectedPage(9, true);
    EXPECT_EQ(RestingPage(), 2);
    pager.SetSelectedPage(1, true);
    pager.SetSelectedPage(-4);
    EXPECT_EQ(RestingPage(), 0);
    // The glide from 0 to 2 passes page 1 and reports both. The glide back to 1 is replaced at
    // once by the jump to 0, and neither adds a report.
    EXPECT_THAT(reported, ElementsAre(1, 2));
    EXPECT_EQ(pager.pageSelectionIcons->Child(0).Get<Image>()->sprite, pager.selectedPage);
    EXPECT_EQ(pager.pageSelectionIcons->Child(2).Size(), pager.unselectedPage.Size());
}

TEST_F(UIScrollSnapRectTest, ButtonsStepAndHideAtTheEnds) {
    pager.startingPage = 7;
    EXPECT_EQ(RestingPage(), 2);
    EXPECT_FALSE(pager.nextButton->ActiveSelf());
    Tap({-400, 0});
    // The test doesn't wait for the first glide to end, so this tap has to count from page 1,
    // where that glide is heading.
    Tap({-400, 0});
    EXPECT_EQ(RestingPage(), 0);
    EXPECT_FALSE(pager.prevButton->ActiveSelf());
    Tap({400, 0});
    EXPECT_EQ(RestingPage(), 1);
}

TEST_F(UIScrollSnapRectTest, WithTheWrongNumberOfIconsItPagesButNeverReports) {
    pager.pageSelectionIcons->AddChild("Icon");
    Frames();
    pager.NextScreen();
    EXPECT_EQ(RestingPage(), 1);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(log.Count("Different count of pages"), 1);
}
