/*
 * Drives taps, swipes and drags through the event system against a 200 by 100 button in the middle
 * of a 400 by 400 panel, and checks who hears what. A second component on the button's node
 * records the pointer events it is sent, while the button's own callback counts clicks, so
 * delivery and clicking are judged apart. Tests that swipe or drag read the running click total;
 * the others mostly ask Clicks(), which starts the count again for a single tap.
 */
#include <gmock/gmock.h>

#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Toggle.h"
#include "support/InterfaceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Listener : Component, PressHandler, ClickHandler, HoverHandler {
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }

    std::vector<std::string> heard;
};

struct PointerTest : InterfaceTest {
    PointerTest() {
        button.onClick.Add(nullptr, [this] { ++clicks; });
        Frames();
    }

    // True for exactly one click, so a click delivered twice fails just as a missing one does. The
    // frames before the tap let changes the test has just made take effect.
    bool Clicks(Vec2 at = {0, 0}) {
        clicks = 0;
        Frames();
        Tap(at);
        return clicks == 1;
    }

    Node& panel = Box(screen, {400, 400});
    Node& node = Box(panel, {200, 100});
    Button& button = node.Add<Button>();
    Listener& listener = node.Add<Listener>();
    int clicks = 0;
};

} // namespace

TEST_F(PointerTest, EventsRiseFromWhatWasHit) {
    Box(node, {50, 50}).Add<Image>().pointerTarget = true;
    EXPECT_TRUE(Clicks());
    EXPECT_THAT(listener.heard, ElementsAre("enter", "down", "up", "click"));
}

TEST_F(PointerTest, AReleaseElsewhereComesHomeButDoesNotClick) {
    Swipe({0, 0}, {600, 0});
    EXPECT_THAT(listener.heard, ElementsAre("enter", "down", "exit", "up"));
    // This press starts outside and ends on the button: a release there is no click without a
    // press there.
    Swipe({600, 0}, {0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ADragCancelsTheClickButATrembleDoesNot) {
    ScrollView& view = ScrollView::AddTo(panel, ScrollView::Axis::Vertical);
    view.content->SetSize({400, 2000});
    node.SetParent(*view.content);
    Frames();
    node.SetPosition({0, 0, 0});

    Swipe({0, 0}, {0, 5});
    EXPECT_EQ(clicks, 1);

    listener.heard.clear();
    Drag({0, 0}, {0, 150});
    // Checked before the release: the drag itself sends "up" and so ends the press. No "enter"
    // comes, as the swipe before left the pointer on the button, and no "exit", as the button
    // travels the 150 along with it.
    EXPECT_THAT(listener.heard, ElementsAre("down", "up"));
    EXPECT_TRUE(EventSystem::Reaches({0, 150}, node));
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OnlyPointerTargetsCoverAButton) {
    Canvas& above = Canvas::Create(Root(), "Above", 1);
    auto& cover = above.GetNode().AddChild("Cover").Stretch().Add<Image>();
    EXPECT_TRUE(Clicks());

    cover.pointerTarget = true;
    EXPECT_FALSE(Clicks());
    EXPECT_FALSE(EventSystem::FindPressPoint(node));

    above.order = -1;
    EXPECT_TRUE(Clicks());
    EXPECT_EQ(EventSystem::FindPressPoint(node.AddChild("Caption").Stretch()), Vec2(0, 0));
}

TEST_F(PointerTest, GroupsGateThePointer) {
    struct Case {
        float alpha;
        bool interactable, blocksPointer, clicks, overInterface;
    };
    auto& group = panel.Add<CanvasGroup>();
    // Half transparent still takes the pointer, while alpha 0 lets it through. Without
    // interactable the click is lost but the pointer still counts as over the interface; without
    // blocksPointer both are lost.
    for (const Case& test : {Case{0.5f, true, true, true, true}, Case{0, true, true, false, false},
                             Case{1, false, true, false, true}, Case{1, true, false, false, false}}) {
        group.SetAlpha(test.alpha);
        group.interactable = test.interactable;
        group.blocksPointer = test.blocksPointer;
        EXPECT_EQ(Clicks(), test.clicks);
        EXPECT_EQ(EventSystem::IsPointerOverInterface(), test.overInterface);
    }
}

TEST_F(PointerTest, HitsFollowTheTransform) {
    node.SetLocalEuler({0, 0, 90});
    // Turned by 90 degrees, the button reaches 50 sideways and 100 upwards, so (0, 90) is inside
    // it and (90, 0) is not.
    EXPECT_TRUE(Clicks({0, 90}));
    EXPECT_FALSE(Clicks({90, 0}));
    node.SetLocalScale(0);
    EXPECT_FALSE(Clicks());
}

TEST_F(PointerTest, AButtonThatShrinksUnderAPressAtItsEdgeStillClicks) {
    Point({98, 0}, true);
    // The edge moves in from 100 to 90, which leaves the pointer at 98 outside, yet the release
    // must still click.
    node.SetLocalScale(0.9f);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonMayGoAwayInItsOwnClickWithoutThePressFallingThrough) {
    button.onClick.Add(nullptr, [this] {
        panel.SetActive(false);
        panel.Destroy();
    });
    EXPECT_TRUE(Clicks());
    // The press still counts as the interface's although its button is gone. The next tap finds
    // nothing left to hit.
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    EXPECT_FALSE(Clicks());
    EXPECT_FALSE(EventSystem::IsPointerOverInterface());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = screen.Add<ToggleGroup>();
    std::vector<std::string> changes;
    const auto add = [&](std::string name, float x, bool on) -> Toggle& {
        auto& toggle = Box(screen, {50, 50}, {x, 300}).Add<Toggle>(on);
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add(nullptr, [&changes, name](bool now) { changes.push_back(name + (now ? "+" : "-")); });
        return toggle;
    };
    Toggle& first = add("a", 0, true);
    Node& mark = screen.AddChild("Mark");
    add("b", 100, false).SetCheckMark(mark);
    Frames();

    Tap({100, 300});
    // The second tap on the toggle that is already on changes nothing, so neither "b-" nor another
    // "b+" is heard.
    Tap({100, 300});
    EXPECT_TRUE(mark.ActiveSelf());
    // No listener hears this, yet the group still turns "b" off, and its check mark with it.
    first.SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, ElementsAre("a-", "b+"));
    EXPECT_EQ(group.ActiveToggle(), &first);
    EXPECT_FALSE(mark.ActiveSelf());
}
