/*
 * Feeds successive frames made of rectangles to Damage and checks which part of the viewport must
 * be drawn again. Compare sets each frame against the one given before, so a test first supplies a
 * base frame and then the changed one. The outcome is either the whole frame or a few boxes;
 * Select then picks out the triangles that one box needs. The checks work from both sides: boxes
 * must cover what changed, and their total area must stay small.
 */
#include "Platform/Graphics/Damage.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/RectangleFrame.h"

using namespace engine;
using namespace engine::detail;

namespace {

constexpr glm::ivec2 Viewport{800, 400};
const RetainedStart::Setting Setting{.window = Viewport, .viewport = Viewport};
/// Texels on pixels, as large backdrops are drawn.
constexpr Material Textured{.texture = 7, .filtered = false};
constexpr Material Plain{};

using Frame = RectangleFrame;

const Rect Backdrop{{0, 0}, Vec2(Viewport)};
const Rect Left{{10, 10}, {50, 50}};
const Rect Right{{700, 300}, {760, 340}};
const Rect Middle{{380, 180}, {420, 220}};

Frame Scene() {
    return Frame().Add(Backdrop, Textured).Add(Left).Add(Middle).Add(Right);
}

/// Whether some damaged box holds all of the rectangle.
bool Covers(const Damage& damage, const Rect& pixels) {
    // A rectangle that two boxes hold only between them does not count.
    return std::ranges::any_of(damage.Boxes(), [&](const Damage::Box& box) {
        return glm::all(glm::lessThanEqual(Vec2(box.min), pixels.min)) &&
               glm::all(glm::greaterThanEqual(Vec2(box.max), pixels.max));
    });
}

int64_t DamagedArea(const Damage& damage) {
    int64_t area = 0;
    for (const Damage::Box& box : damage.Boxes()) {
        area += box.Area();
    }
    return area;
}

TEST(DamageTest, TheFirstFrameAndAFrameInAnotherSettingAreWhole) {
    Damage damage{0, 0};
    damage.Compare(Setting, Scene().Polygons());
    EXPECT_TRUE(damage.IsWhole());

    // The same frame again leaves nothing to draw, which shows as no boxes at all.
    damage.Compare(Setting, Scene().Polygons());
    EXPECT_FALSE(damage.IsWhole());
    EXPECT_TRUE(damage.Boxes().empty());

    RetainedStart::Setting resized = Setting;
    // The triangles stay the same; two pixels off the viewport are enough to make the frame whole.
    resized.viewport.x -= 2;
    damage.Compare(resized, Scene().Polygons());
    EXPECT_TRUE(damage.IsWhole());
}

struct ChangeCase {
    const char* name;
    std::function<Frame()> next;
    /// What the damage must hold: where something was, or is now.
    std::vector<Rect> covered;
    /// The most that it may take, in squares of 44 pixels: a rectangle and the pixels that its edges touch.
    int64_t mostSquares;
};

class DamageChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(DamageChangeTest, CoversWhatChangedAndLittleElse) {
    Damage damage{0, 0};
    damage.Compare(Setting, Scene().Polygons());
    damage.Compare(Setting, GetParam().next().Polygons());
    ASSERT_FALSE(damage.IsWhole());
    for (const Rect& rect : GetParam().covered) {
        EXPECT_TRUE(Covers(damage, rect)) << rect.min.x << ", " << rect.min.y;
    }
    EXPECT_LE(DamagedArea(damage), GetParam().mostSquares * 44 * 44);
    EXPECT_LE(damage.Boxes().size(), 4u);
}

const Rect Moved{{60, 10}, {100, 50}};
const Rect Added{{200, 100}, {240, 140}};

// AddedBetween pushes Middle and Right back in the order, yet only the new rectangle may be
// damaged, so triangles cannot be matched by their position in the list alone. OrderSwapped makes
// Left and Middle change places, and its one square leaves room for only one of them: the other
// counts as unchanged. OffScreen adds rectangles wholly outside the 800 by 400 viewport, which may
// cost nothing.
INSTANTIATE_TEST_SUITE_P(
    Changes, DamageChangeTest,
    testing::Values(
        ChangeCase{"Moved",
                   [] { return Frame().Add(Backdrop, Textured).Add(Moved).Add(Middle).Add(Right); },
                   {Left, Moved},
                   2},
        ChangeCase{"AddedBetween",
                   [] { return Frame().Add(Backdrop, Textured).Add(Left).Add(Added).Add(Middle).Add(Right); },
                   {Added},
                   1},
        ChangeCase{"Removed", [] { return Frame().Add(Backdrop, Textured).Add(Left).Add(Right); }, {Middle}, 1},
        ChangeCase{"TwoApart",
                   [] { return Frame().Add(Backdrop, Textured).Add(Moved).Add(Middle).Add(Right).Add(Added); },
                   {Left, Moved, Added},
                   3},
        ChangeCase{
            "OrderSwapped", [] { return Frame().Add(Backdrop, Textured).Add(Middle).Add(Left).Add(Right); }, {Left}, 1},
        ChangeCase{"OffScreen",
                   [] { return Scene().Add({{-300, -300}, {-200, -200}}).Add({{900, 500}, {950, 550}}); },
                   {},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageTest, ATriangleCutByTheNearPlaneOrTooMuchChangedMakesTheFrameWhole) {
    Damage damage{0, 0};
    damage.Compare(Setting, Scene().Polygons());
    damage.Compare(Setting, Scene().Add(Left, Plain, glm::u8vec4(255), 0.01f).Polygons());
    EXPECT_TRUE(damage.IsWhole());

    damage.Compare(Setting, Scene().Polygons());
    // The rectangle is the same and only its material differs, but it fills the viewport.
    damage.Compare(Setting, Frame().Add(Backdrop, Plain).Add(Left).Add(Middle).Add(Right).Polygons());
    EXPECT_TRUE(damage.IsWhole()) << "the backdrop changed";
}

TEST(DamageTest, ReplacingTexelsThatTheLastFrameDrewFromMakesTheNextFrameWhole) {
    Damage damage{0, 0};
    damage.Compare(Setting, Scene().Polygons());
    // A texture that no triangle draws from changes nothing. The one that the backdrop uses makes
    // the next frame whole although the triangles are the same, since new texels do not show in
    // them.
    damage.Replacing(Textured.texture + 1);
    damage.Compare(Setting, Scene().Polygons());
    EXPECT_FALSE(damage.IsWhole()) << "no triangle drew from it";

    damage.Replacing(Textured.texture);
    damage.Compare(Setting, Scene().Polygons());
    EXPECT_TRUE(damage.IsWhole());
}

TEST(DamageTest, ABoxIsGivenEveryTriangleThatReachesIntoItInTheFramesOrder) {
    // Left shifted by 20 spans (30, 10) to (70, 50), so the old and the new place overlap and are
    // expected to share one box.
    const Rect moved{Left.min + Vec2(20, 0), Left.max + Vec2(20, 0)};
    // Unchanged, one reaching into the damage by a corner, the other clear of it.
    const Rect touching{{moved.max.x - 2, moved.max.y - 5}, {100, 70}};
    const Rect beside{{moved.max.x + 10, moved.min.y}, {moved.max.x + 50, moved.max.y}};
    const auto frame = [&](const Rect& moving) {
        return Frame().Add(Backdrop, Textured).Add(moving).Add(touching).Add(beside).Add(Middle);
    };
    Damage damage{0, 0};
    damage.Compare(Setting, frame(Left).Polygons());
    const Frame next = frame(moved);
    damage.Compare(Setting, next.Polygons());
    ASSERT_EQ(damage.Boxes().size(), 1u);

    struct SelectCase {
        size_t from;
        Frame expected;
    };
    // Starting at 6 leaves out the backdrop, the first rectangle, and nothing else: a rectangle
    // takes six vertices, two triangles. The rectangles beside and Middle lie clear of the box and
    // are absent from both results.
    for (const auto& [from, expected] : {SelectCase{0, Frame().Add(Backdrop, Textured).Add(moved).Add(touching)},
                                         SelectCase{6, Frame().Add(moved).Add(touching)}}) {
        SCOPED_TRACE(from);
        std::vector<Vertex> vertices;
        std::vector<detail::Run> runs;
        damage.Select(next.Polygons(), from, damage.Boxes()[0], vertices, runs);
        EXPECT_EQ(vertices, expected.vertices);
        EXPECT_EQ(runs, expected.runs);
    }
}

TEST(DamageTest, ManyScatteredChangesShareAFewBoxes) {
    Frame before = Frame().Add(Backdrop, Textured);
    Frame after = Frame().Add(Backdrop, Textured);
    for (int i = 0; i < 20; ++i) {
        // Spreads the corners from x = 0 to 665 and over seven heights from 0 to 60, so twenty
        // changes must be merged into at most four boxes.
        const Vec2 corner(35.f * static_cast<float>(i), 10.f * static_cast<float>(i % 7));
        before.Add({corner, corner + 8.f});
        after.Add({corner + 2.f, corner + 10.f});
    }
    Damage damage{0, 0};
    damage.Compare(Setting, before.Polygons());
    damage.Compare(Setting, after.Polygons());
    ASSERT_FALSE(damage.IsWhole());
    EXPECT_LE(damage.Boxes().size(), 4u);
    EXPECT_FALSE(damage.Boxes().empty());
}

TEST(DamageTest, AChangeFarFromAClusterOfChangesGetsABoxOfItsOwn) {
    // Five small changes close together on the left come first in the drawing, one on the right last: however the
    // cluster shares its boxes, the box on the right must not stretch across the viewport to join it.
    Frame before = Frame().Add(Backdrop, Textured);
    Frame after = Frame().Add(Backdrop, Textured);
    std::vector<Rect> changed;
    for (int i = 0; i < 5; ++i) {
        const Vec2 corner(10.f + 20.f * static_cast<float>(i), 10);
        before.Add({corner, corner + 8.f});
        after.Add({corner + 2.f, corner + 10.f});
        changed.push_back({corner, corner + 10.f});
    }
    before.Add(Right);
    after.Add({Right.min + 4.f, Right.max + 4.f});
    changed.push_back({Right.min, Right.max + 4.f});
    Damage damage{0, 0};
    damage.Compare(Setting, before.Polygons());
    damage.Compare(Setting, after.Polygons());
    ASSERT_FALSE(damage.IsWhole());
    for (const Rect& rect : changed) {
        EXPECT_TRUE(Covers(damage, rect)) << rect.min.x << ", " << rect.min.y;
    }
    // The cluster spans 90 by 10 and the change on the right 64 by 44, each with 4 added for the
    // edges: 1316 + 3264 = 4580 pixels. One box around both would take over 250,000.
    EXPECT_LE(DamagedArea(damage), (90 + 4) * (10 + 4) + (64 + 4) * (44 + 4));
}

} // namespace
