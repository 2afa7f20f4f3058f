/*
 * Checks small widgets and helpers one at a time, from badge and flag to Bezier routes and the
 * level tooltip. The tests spawn a component, fill in its fields by hand and compare what it
 * shows. Where a table of inputs runs through one component, what one row leaves behind is there
 * for the next.
 */
#include <gmock/gmock.h>

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/SpriteFrameUpdater.h"
#include "Game/Scripts/Util/UI/FlagImage.h"
#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Game/Scripts/Util/UI/UINotificationBadge.h"
#include "Game/Scripts/Util/Utils.h"
#include "Game/Tooltip/LevelTooltip.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Groups = std::vector<std::vector<int>>;

// One opaque pixel; the tests tell these sprites apart by name alone.
Sprite Named(std::string name) {
    return Sprite::FromBitmap(std::move(name), {1, 1, std::vector<uint8_t>(4, 255)});
}

class WidgetsTest : public EngineTest {
protected:
    static Node& AddNode(std::string name) {
        const BuildScope scope;
        return Root().AddChild(std::move(name));
    }

    BezierSpriteAnimator& Route(std::initializer_list<Vec3> points) {
        auto& animator = Spawn<BezierSpriteAnimator>();
        for (const Vec3 point : points) {
            animator.controlPoints.emplace_back(AddNode("Point").SetPosition(point));
        }
        return animator;
    }

    // Needs a value called variable that holds an int32_t: std::get throws on another kind.
    static int IntOf(const Locale& locale) { return std::get<int32_t>(*locale.GetLabel().GetText().Find("variable")); }
};

} // namespace

TEST_F(WidgetsTest, ABadgeHidesAtNothingAndCountsWithoutSeparators) {
    auto& badge = Spawn<UINotificationBadge>();
    badge.countLabel = badge.GetNode().Add<Label>();
    // The order matters: 0 and -3 hide the badge and leave the text at the 7 of the first row.
    for (const auto& [count, shown, text] : std::vector<std::tuple<int, bool, std::string>>{
             {7, true, "7"}, {0, false, "7"}, {-3, false, "7"}, {12000, true, "12000"}}) {
        badge.SetCount(count);
        EXPECT_EQ(badge.GetNode().ActiveSelf(), shown) << count;
        EXPECT_EQ(badge.countLabel->String(), text) << count;
    }
}

TEST_F(WidgetsTest, AFlagWithoutAPictureShowsTheDefault) {
    auto& flag = Spawn<FlagImage>();
    flag.image = flag.GetNode().Add<Image>();
    flag.sprites = {Named("US"), Named("DE")};
    flag.defaultSprite = Named("unknown");
    for (const auto& [code, shown] :
         std::vector<std::pair<std::string, std::string>>{{"DE", "DE"}, {"de", "unknown"}, {"", "unknown"}}) {
        flag.SetCountry(code);
        EXPECT_EQ(flag.image->sprite.Name(), shown) << code;
    }
}

TEST_F(WidgetsTest, FramesStepOneAtATimeAndStopOnTheLastUnlessLooping) {
    for (const bool loop : {false, true}) {
        auto& frames = Spawn<SpriteFrameUpdater>();
        frames.spriteRenderer = frames.GetNode().Add<SpriteRenderer>();
        frames.sprites = {Named("0"), Named("1"), Named("2"), Named("3")};
        frames.frameRate = 10;
        frames.loop = loop;
        // Switched off and on once the fields are filled in, so that the run begins with them in
        // place.
        frames.GetNode().SetActive(false);
        frames.GetNode().SetActive(true);
        std::vector<std::string> shown;
        for (int step = 0; step < 6; ++step) {
            // 0.1 seconds is one step at a frame rate of 10, so sprite 0 has already given way to
            // 1 at the first look.
            Seconds(0.1);
            shown.push_back(frames.spriteRenderer->GetSprite().Name());
        }
        // Both matchers take six string literals and so have the same type, which ?: needs here.
        EXPECT_THAT(shown,
                    loop ? ElementsAre("1", "2", "3", "0", "1", "2") : ElementsAre("1", "2", "3", "3", "3", "3"));
    }
}

TEST_F(WidgetsTest, SplitCutsAtTheDelimiterAndAlwaysGivesTwoGroupsAtLeast) {
    constexpr int Cut = -1;
    EXPECT_EQ(Utils::Split({1, 2, Cut, 3}, Cut), (Groups{{1, 2}, {3}}));
    // Without a delimiter, or with one at the end, an empty second group is added, so index 1
    // exists even for empty input.
    EXPECT_EQ(Utils::Split({1, 2}, Cut), (Groups{{1, 2}, {}}));
    EXPECT_EQ(Utils::Split({1, Cut}, Cut), (Groups{{1}, {}}));
    EXPECT_EQ(Utils::Split({}, Cut), (Groups{{}, {}}));
    EXPECT_EQ(Utils::Split({Cut, 4, Cut, 5}, Cut), (Groups{{}, {4}, {5}}));
}

TEST_F(WidgetsTest, TheRouteIsABezierCurveOfItsPoints) {
    BezierSpriteAnimator& line = Route({{0, 0, 0}, {10, 20, 0}});
    line.Interpolate(0.25f);
    EXPECT_EQ(line.GetNode().Position(), Vec3(2.5f, 5, 0));

    BezierSpriteAnimator& quadratic = Route({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}});
    quadratic.rotationMode = BezierSpriteAnimator::RotationMode::Euler;
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 10 + 0.25 * 20 = 10 and y = 0.5 * 10
    // = 5. The curve is level there, hence angle 0, and leaves its start towards {10, 10} at 45
    // degrees.
    quadratic.Interpolate(0.5f);
    EXPECT_EQ(quadratic.GetNode().Position(), Vec3(10, 5, 0));
    EXPECT_NEAR(quadratic.GetNode().LocalEuler().z, 0, 1e-4);
    quadratic.Interpolate(0);
    EXPECT_NEAR(quadratic.GetNode().LocalEuler().z, 45, 1e-3);

    BezierSpriteAnimator& still = Route({{3, 3, 0}, {3, 3, 0}});
    still.rotationMode = BezierSpriteAnimator::RotationMode::Euler;
    // Points in one place give no direction to turn to; the angle must be 0 and not NaN, which
    // would fail the check.
    still.Interpolate(0.5f);
    EXPECT_NEAR(still.GetNode().LocalEuler().z, 0, 1e-4);

    BezierSpriteAnimator& none = Route({});
    none.GetNode().SetPosition({7, 7, 7});
    none.Interpolate(0.5f);
    // Without points the node goes to the origin and doesn't stay at 7.
    EXPECT_EQ(none.GetNode().Position(), Vec3(0));
}

TEST_F(WidgetsTest, TheLevelTooltipShowsThePercentWithinTheLevelAndNeverWrapsShortOfTheNext) {
    auto& tooltip = Spawn<LevelTooltip>();
    tooltip.container = AddNode("Container");
    tooltip.bg = AddNode("Background");
    tooltip.texts = tooltip.container->Add<CanvasGroup>();
    tooltip.lv = AddNode("Level").Add<Label>();
    tooltip.progress = AddNode("Progress").Add<Label>().GetNode().Add<Locale>();
    tooltip.prize = AddNode("Prize").Add<Label>().GetNode().Add<Locale>();

    Me& me = Me::Player;
    me.LevelNumber = 12;
    me.MinXp = 1000;
    me.MaxXp = 2000;
    // (1345 - 1000) / 1000 is 34.5 percent, cut to 34. At 2000 the level is full, yet the percent
    // stops at 99.
    for (const auto& [xp, percent] : std::vector<std::pair<int, int>>{{1000, 0}, {1345, 34}, {1999, 99}, {2000, 99}}) {
        me.Xp = xp;
        tooltip.OpenTooltip();
        EXPECT_EQ(IntOf(*tooltip.progress), percent) << xp;
        EXPECT_EQ(tooltip.lv->String(), "12");
    }
}

TEST_F(WidgetsTest, PartialUpdatesChangeOnlyWhatTheyAreGiven) {
    Node& rect = AddNode("Rect").SetAnchoredPosition({3, 4});
    UIExtensions::SetAnchoredPosition(rect, std::nullopt, 9.0f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(3, 9));
    UIExtensions::SetAnchoredPosition(rect);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(3, 9));
    // A null target must be passed over without a crash, as in the last call below.
    UIExtensions::SetAnchoredPosition(nullptr, 1.0f);

    auto& image = AddNode("Picture").Add<Image>(Sprite(), Color(0.2f, 0.4f, 0.6f, 1));
    UIExtensions::SetTransparency(image, 0.5f);
    EXPECT_EQ(image.Tint(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    auto& label = AddNode("Words").Add<Label>();
    const Color before = label.Tint();
    // A label keeps its colour, unlike the image above, whose alpha alone was replaced.
    UIExtensions::SetTransparency(label, 0.5f);
    EXPECT_EQ(label.Tint(), before);
    UIExtensions::SetTransparency(nullptr, 0.5f);
}
