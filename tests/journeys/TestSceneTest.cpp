/*
 * Drives a dialog, a scrolling list and a fan of cards with JSON commands, and checks the outcome
 * both in the answers and on the live nodes. Commands run in the test's own process, so a node can
 * be read directly after the command that changed it. Time is moved on by explicit step commands,
 * which give each tap or drag its time to take effect before the result is read.
 */
#include <nlohmann/json.hpp>

#include "App/Driver/Commands.h"
#include "Game/Scripts/Table/CardController/HandController.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"
#include "support/Journey.h"

namespace {

using Json = nlohmann::json;

/// The engine's test scene, worked through the driver's own commands as an outside program would.
class TestSceneTest : public Journey {
protected:
    void SetUp() override {
        // The options must be set before Launch, which starts the game with them.
        options.debug = true;
        options.scene = "showcase";
        Launch();
        WaitForScene("showcase");
        Step(1);
    }

    // For commands that must succeed: a refusal is recorded as a failure, but the answer is still
    // returned and the test goes on. A command that is meant to be refused has to call RunCommand
    // itself.
    Json Ask(const Json& request) {
        const Json answer = Json::parse(RunCommand(Game(), request.dump()));
        EXPECT_EQ(answer.at("ok"), true) << request << " gave " << answer;
        return answer;
    }

    // Returns the first node of that name. When there is none, the empty object makes a later at()
    // throw, so the test cannot go on with made-up numbers.
    Json NodeInTree(std::string_view name) {
        const Json tree = Ask({{"do", "tree"}});
        for (const Json& node : tree.at("nodes")) {
            if (node.at("name") == name) {
                return node;
            }
        }
        ADD_FAILURE() << name << " is not in the tree";
        return Json::object();
    }

    /// Presses at one point, moves to another in steps and lets go there, in window pixels.
    void PointerDrag(Json from, Json to) {
        constexpr int Steps = 12;
        // Step 0 presses at the start itself, and twelve moves follow. A drag of 300 pixels thus
        // goes 25 pixels at a time.
        for (int i = 0; i <= Steps; ++i) {
            const double share = static_cast<double>(i) / Steps;
            const double x = from[0].get<double>() + (to[0].get<double>() - from[0].get<double>()) * share;
            const double y = from[1].get<double>() + (to[1].get<double>() - from[1].get<double>()) * share;
            Ask({{"do", "pointer"}, {"x", x}, {"y", y}, {"down", true}});
        }
        Ask({{"do", "pointer"}, {"x", to[0]}, {"y", to[1]}, {"down", false}});
    }

    static bool IsOn(std::string_view name) { return NodeNamed(name).GetInChildren<Toggle>()->IsOn(); }
};

TEST_F(TestSceneTest, TheDriverWorksTheKitsDialogAndTheFan) {
    Ask({{"do", "tap"}, {"name", "OpenButton"}});
    Ask({{"do", "step"}, {"seconds", 0.5}});
    EXPECT_EQ(Ask({{"do", "state"}}).at("dialogs"), Json({"ShowcaseDialog"}));

    // A tap flips a switch, so music ends up off and sound on, while choosing WeekTab takes the
    // choice away from TodayTab.
    Ask({{"do", "tap"}, {"name", "MusicSwitch"}});
    Ask({{"do", "tap"}, {"name", "SoundSwitch"}});
    Ask({{"do", "tap"}, {"name", "WeekTab"}});
    Ask({{"do", "step"}, {"seconds", 0.3}});
    EXPECT_FALSE(IsOn("MusicSwitch"));
    EXPECT_TRUE(IsOn("SoundSwitch"));
    EXPECT_TRUE(IsOn("WeekTab"));
    EXPECT_FALSE(IsOn("TodayTab"));

    Ask({{"do", "tap"}, {"name", "NameField"}});
    // The accent, the tag and the braces must all come through as plain text, neither read as
    // markup nor filled in as a placeholder.
    Ask({{"do", "type"}, {"text", "Zoë <b>{0}</b>"}});
    Ask({{"do", "key"}, {"key", "Enter"}});
    EXPECT_EQ(NodeNamed("NameField").GetInChildren<TextInput>()->String(), "Zoë <b>{0}</b>");
    EXPECT_THAT(Ask({{"do", "tree"}}).dump(), testing::HasSubstr("Zoë <b>{0}</b>")) << "shown as typed";

    // The list follows the pointer and stays scrolled.
    ScrollView& list = *NodeNamed("List").GetInChildren<ScrollView>();
    // The rectangle is left, top, width and height. For 100, 200, 400, 500 the drag starts at x
    // 300, y 660, which is 40 pixels above the lower edge, and ends at y 360.
    const Json rect = NodeInTree("List").at("rect");
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double bottom = rect[1].get<double>() + rect[3].get<double>() - 40;
    PointerDrag({x, bottom}, {x, bottom - 300});
    // Long enough for a list that springs back to have done so before its position is read.
    Ask({{"do", "step"}, {"seconds", 2}});
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.9f);

    Ask({{"do", "tap"}, {"name", "FailButton"}});
    Ask({{"do", "step"}, {"seconds", 0.2}});
    EXPECT_TRUE(IsVisible("Error"));
    // Sent without Ask, which would count the expected refusal as a failure.
    const Json locked = Json::parse(RunCommand(Game(), R"({"do": "tap", "name": "OpenButton"})"));
    EXPECT_EQ(locked.at("ok"), false) << "the dialog covers the button behind it";

    Ask({{"do", "tap"}, {"name", "CloseButton"}});
    Ask({{"do", "step"}, {"seconds", 0.6}});
    EXPECT_EQ(Ask({{"do", "state"}}).at("dialogs"), Json::array());

    // A card of the fan, dragged over its neighbours, changes places with them.
    HandController& hand = *Scenes::Find<HandController>();
    const std::vector<int> dealt = NumbersOf(hand.handCardList);
    std::vector<Json> points;
    const Json tree = Ask({{"do", "tree"}});
    // Looks up where the first and the fourth card can be pressed. Nodes without card data fall
    // back to defaults that do not match, and cards outside the hand are passed over.
    for (const int no : {dealt.front(), dealt.at(3)}) {
        for (const Json& node : tree.at("nodes")) {
            const Json card = node.value("card", Json::object());
            if (card.value("no", -1) == no && card.value("source", "") == "Hand" && card.contains("point")) {
                points.push_back(card["point"]);
            }
        }
    }
    // Both points must have been found exactly once, or the indexes below would be out of range or
    // name the wrong card.
    ASSERT_EQ(points.size(), 2u);
    PointerDrag(points[0], points[1]);
    Ask({{"do", "step"}, {"seconds", 1}});
    // The order has changed, no card is lost or doubled, and the first card now lies at index 3: a
    // b c d e may become b c d a e.
    EXPECT_NE(NumbersOf(hand.handCardList), dealt);
    EXPECT_THAT(NumbersOf(hand.handCardList), testing::UnorderedElementsAreArray(dealt));
    EXPECT_EQ(NumbersOf(hand.handCardList).at(3), dealt.front());
}

} // namespace
