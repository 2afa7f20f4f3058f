#include "Game/Scripts/Table/UI/GameActionButton.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "support/TableJourney.h"

namespace {

using Type = GameActionButtonType;

/// The opening of a hand in which the player starts, with the Pass face up.
class ActionButtonTest : public TableJourney {
protected:
    void SetUp() override {
        SignIn();
        Server().QueueDeal(OpeningDeal());
        SitDown();
        WaitForMyTurn(4 * Patience);
    }

    static GameActionButton& Button() { return *Manager().uiLayer->gameActionButton; }

    /// The face on top, or `None` when the button has gone under the table.
    static Type Face() {
        const GameActionButton& button = Button();
        if (!button.buttonTransform->ActiveInHierarchy()) {
            return Type::None;
        }
        std::optional<Type> face;
        for (const Type type : {Type::Pass, Type::Gin, Type::Knock}) {
            if (button.captions.at(static_cast<size_t>(type))->GetNode().ActiveInHierarchy()) {
                EXPECT_FALSE(face) << "two faces at once";
                face = type;
            }
        }
        EXPECT_EQ(button.buttonMeshRenderer->GetSprite(), button.GetButtonTexture(face.value_or(Type::None)));
        return face.value_or(Type::None);
    }

    static std::string Number() {
        const WorldText& number = *Button().knockValueText;
        return number.GetNode().ActiveInHierarchy() ? number.Shown() : "";
    }

    static float Shadow() { return Button().shadowSpriteRenderer->Alpha(); }
};

TEST_F(ActionButtonTest, OnlyATapThatEndsOnTheButtonActsAndEachValueShowsItsFace) {
    ASSERT_EQ(Face(), Type::Pass);
    const Vec2 onButton = WaitForPressPoint("ActionButton");

    // Slid off before the release, a press is taken back.
    Game().Pointer(onButton, true);
    Step(0.3);
    EXPECT_FLOAT_EQ(Shadow(), 0.4f);
    Game().Pointer(OverDiscards(), true);
    Game().Pointer(OverDiscards(), false);
    Step(0.5);
    EXPECT_FLOAT_EQ(Shadow(), 0.8f);
    EXPECT_EQ(State(), "PlayerTurnState");
    EXPECT_TRUE(View().myTurn);

    const std::tuple<int, Type, std::string> values[] = {
        {10, Type::Knock, "10"}, {11, Type::None, ""},  {0, Type::Gin, ""},
        {-2, Type::None, ""},    {1, Type::Knock, "1"}, {-1, Type::Pass, ""},
    };
    for (const auto& [value, face, number] : values) {
        Button().Refresh(value);
        Step(0.5);
        EXPECT_EQ(Face(), face) << value;
        EXPECT_EQ(Number(), number) << value;
    }

    // Another knock value only changes the number: the button stays up.
    Button().Refresh(7);
    Step(0.5);
    const float raised = Button().buttonTransform->LocalPosition().y;
    Button().Refresh(4);
    Step(1.0 / 60);
    EXPECT_FLOAT_EQ(Button().buttonTransform->LocalPosition().y, raised);
    EXPECT_EQ(Number(), "4");

    // A tap that ends on it passes.
    Button().Refresh(-1);
    Step(0.5);
    Game().TapAt(onButton);
    WaitForState("OpponentTurnState");
    EXPECT_FALSE(View().myTurn);
}

} // namespace
