/*
 * Presses buttons and flips toggles to check the look that UIButton and UISwitchToggle give them.
 * AddButton and AddSwitch build the widgets on the screen; AddSwitch also leaves its Toggle in the
 * shared toggle field, through which the tests switch it. After a press or a switch the tests wait
 * 0.3 or 0.5 seconds, so they compare the end of a movement and not its course.
 */
#include <gmock/gmock.h>

#include "Game/Scripts/Util/UI/UIButton.h"
#include "Game/Scripts/Util/UI/UISwitchToggle.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Toggle.h"
#include "support/InterfaceTest.h"

namespace {

constexpr Color Off = Color::Hex(0x404040);
constexpr Color On = Color::Hex(0x20c060);

struct PressFeedbackTest : InterfaceTest {
    UIButton& AddButton(Vec2 at) {
        const BuildScope scope;
        Node& node = Box(screen, {100, 60}, at);
        node.Add<Button>();
        return node.Add<UIButton>();
    }

    UISwitchToggle& AddSwitch(Color activeBackground, bool animateHandle = true) {
        const BuildScope scope;
        Node& node = Box(screen, {120, 60});
        toggle = node.Add<Toggle>();
        auto& look = node.Add<UISwitchToggle>();
        look.backgroundImage = node.Add<Image>(Sprite(), Off);
        Node& handle = Box(node, {50, 50}, {-30, 0}, "Handle");
        look.handleRectTransform = handle;
        look.handleImage = handle.Add<Image>();
        look.backgroundActiveColor = activeBackground;
        look.animateHandle = animateHandle;
        return look;
    }

    static float ScaleOf(const UIButton& button) { return button.GetNode().LocalScale().x; }
    static Vec2 HandleOf(const UISwitchToggle& look) { return look.handleRectTransform->AnchoredPosition(); }

    Ref<Toggle> toggle;
};

} // namespace

TEST_F(PressFeedbackTest, APressShrinksAnInteractableButtonAndTheReleaseRestoresIt) {
    UIButton& normal = AddButton({-200, 0});
    UIButton& still = AddButton({0, 0});
    // With a target scale of 1 a press has nothing to shrink, so this button must stay at 1 like
    // the disabled one.
    still.toScale = 1;
    UIButton& disabled = AddButton({200, 0});
    disabled.GetNode().Get<Button>()->SetInteractable(false);
    Frames();

    for (UIButton* button : {&normal, &still, &disabled}) {
        const Vec2 at(button->GetNode().Position());
        Point(at, true);
        Seconds(0.3);
        EXPECT_FLOAT_EQ(ScaleOf(*button), button == &normal ? 0.9f : 1) << button->GetNode().Position().x;
        Point(at, false);
        Seconds(0.3);
        EXPECT_FLOAT_EQ(ScaleOf(*button), 1);
    }
}

TEST_F(PressFeedbackTest, ASwitchMirrorsItsHandleAndRecoloursOnlyWhatHasAnOnColour) {
    UISwitchToggle& look = AddSwitch(On);
    Frames(2);
    EXPECT_EQ(HandleOf(look), Vec2(-30, 0));

    toggle->SetIsOn(true);
    Seconds(0.5);
    // The handle goes to the mirror image of the place it was built at, from x = -30 to 30; the
    // fixture gives no position for on.
    EXPECT_EQ(HandleOf(look), Vec2(30, 0));
    EXPECT_EQ(look.backgroundImage->Tint(), On);

    toggle->SetIsOn(false);
    Seconds(0.5);
    EXPECT_EQ(HandleOf(look), Vec2(-30, 0));
    EXPECT_EQ(look.backgroundImage->Tint(), Off);
}

TEST_F(PressFeedbackTest, ASwitchBuiltOnStartsInItsOnLookAndKeepsItsHandleWhenNotAnimated) {
    // An on colour a rounding error away from the scene's is the scene's, and is never painted.
    constexpr Color NearlyOff{Off.r + 1e-6f, Off.g, Off.b, Off.a};
    UISwitchToggle& look = AddSwitch(NearlyOff, false);
    // Raises no change event, so the on look must come from reading the toggle's state at the
    // start.
    toggle->SetIsOnWithoutNotify(true);
    Frames(2);
    EXPECT_EQ(HandleOf(look), Vec2(30, 0));
    EXPECT_EQ(look.backgroundImage->Tint(), Off);

    toggle->SetIsOn(false);
    Seconds(0.5);
    // Without animation the handle stays where the start put it, even though the toggle is now
    // off.
    EXPECT_EQ(HandleOf(look), Vec2(30, 0));
    EXPECT_EQ(look.backgroundImage->Tint(), Off);
}
