/*
 * Checks which beginning of a frame is worth keeping as pixels, and when kept pixels may serve a
 * later frame. Frames are built from rectangles and handed over as polygons; a beginning is
 * measured in vertices, six for each rectangle. The first test compares frames alone. The others
 * run Keep, Remember and Forget on a retained start and ask it what it covers or finds worth
 * keeping, so the order of these calls decides each answer.
 */
#include "Platform/Graphics/RetainedStart.h"

#include <gtest/gtest.h>

#include "Platform/Window/OffscreenSurface.h"
#include "support/EngineTest.h"
#include "support/RectangleFrame.h"

using namespace engine;
using namespace engine::detail;

namespace {

constexpr glm::ivec2 Viewport{844, 390};
// The two materials differ in their texture alone, which is enough to end a common beginning.
constexpr Material Textured{.texture = 1};
constexpr Material Plain{};

/// The texture is stretched over the view.
struct Frame : RectangleFrame {
    Frame() : RectangleFrame(Vec2(Viewport)) {}
};

const Rect Whole{{0, 0}, Vec2(Viewport)};
// Covers 40 by 40 = 1600 pixels of the 329160 in the view, too little to pay for a copy by itself.
const Rect Small{{10, 10}, {50, 50}};

Frame Backdrop() {
    Frame frame;
    frame.Add(Whole, Textured);
    return frame;
}

TEST(RetainedStartTest, FramesBeginAlikeUpToTheFirstTriangleOrMaterialThatDiffers) {
    Frame two = Backdrop();
    two.Add(Small, Plain);
    Frame recoloured = Backdrop();
    recoloured.Add(Small, Plain, {255, 0, 0, 255});
    Frame otherMaterial = Backdrop();
    otherMaterial.Add(Small, Textured);
    Frame moved = Backdrop();
    // The fifth vertex belongs to the second triangle of the backdrop, so just the first triangle,
    // with three vertices, is still alike.
    moved.vertices[4].position.x += 1;

    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), two.Polygons()), 12u);
    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), Backdrop().Polygons()), 6u) << "one ends sooner";
    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), recoloured.Polygons()), 6u);
    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), otherMaterial.Polygons()), 6u);
    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), moved.Polygons()), 3u) << "in whole triangles";
    EXPECT_EQ(RetainedStart::CommonStart(two.Polygons(), Frame().Polygons()), 0u);
}

/// With the context of a drawn surface, whose pixels the copies come from.
class RetainedStartDecisionTest : public EngineTest {
protected:
    // Drawing once first makes sure that there is a context and a picture before any test keeps
    // pixels.
    RetainedStartDecisionTest() { surface.Draw(); }

    OffscreenSurface surface{Viewport.x, Viewport.y};
    // Declared after the surface, so it is made once the surface exists and destroyed while the
    // surface is still there.
    RetainedStart retained{0, 0};
    RetainedStart::Setting setting{.window = Viewport, .viewport = Viewport};
};

TEST_F(RetainedStartDecisionTest, WhatTheLastFrameBeganWithIsWorthKeepingWhenItFillsEnough) {
    Frame frame = Backdrop();
    frame.Add(Small, Plain);
    EXPECT_EQ(retained.WorthKeeping(setting, frame.Polygons(), 0), 0u) << "no frame came before";
    retained.Remember(frame.Polygons());
    // The whole frame came again, backdrop and small square, so all of its 2 * 6 vertices are
    // worth keeping.
    EXPECT_EQ(retained.WorthKeeping(setting, frame.Polygons(), 0), 12u);
    EXPECT_EQ(retained.WorthKeeping(setting, frame.Polygons(), 12), 12u);

    Frame specks;
    // All ten lie on the same place, and even added up they make 16000 pixels, less than a
    // twentieth of the view.
    for (int i = 0; i < 10; ++i) {
        specks.Add(Small, Plain);
    }
    retained.Remember(specks.Polygons());
    EXPECT_EQ(retained.WorthKeeping(setting, specks.Polygons(), 0), 0u) << "too little to be worth a copy";
}

TEST_F(RetainedStartDecisionTest, KeptPixelsServeOnlyAFrameThatBeginsAlikeInTheSameSetting) {
    Frame frame = Backdrop();
    frame.Add(Small, Plain);
    EXPECT_EQ(retained.Covered(setting, frame.Polygons()), 0u) << "nothing is kept yet";
    // Keeps the backdrop alone. A frame may go on in any way after these six vertices and is still
    // served by them.
    retained.Keep(setting, frame.Polygons(), 6);

    Frame longer = frame;
    longer.Add(Whole, Plain);
    Frame changed = Backdrop();
    // A change of colour in a single vertex is enough to make the kept pixels useless.
    changed.vertices[0].color.g = 0;
    EXPECT_EQ(retained.Covered(setting, frame.Polygons()), 6u);
    EXPECT_EQ(retained.Covered(setting, longer.Polygons()), 6u);
    EXPECT_EQ(retained.Covered(setting, Frame().Polygons()), 0u);
    EXPECT_EQ(retained.Covered(setting, changed.Polygons()), 0u);

    struct Case {
        const char* change;
        RetainedStart::Setting setting;
    };
    for (const auto& [change, other] :
         {Case{"background", {.window = Viewport, .viewport = Viewport, .background = Color::White}},
          {"hidden background", {.window = Viewport, .viewport = Viewport, .backgroundHidden = true}},
          {"window", {.window = Viewport + glm::ivec2(100, 0), .viewport = Viewport}}}) {
        EXPECT_EQ(retained.Covered(other, frame.Polygons()), 0u) << change;
    }
}

TEST_F(RetainedStartDecisionTest, AStartLostToAChangeWithinItIsWorthKeepingAgainWithoutWhatMoves) {
    const auto withSpeckAt = [](float x) {
        Frame frame = Backdrop();
        frame.Add({{x, 10}, {x + 40, 50}}, Plain);
        return frame;
    };
    // Kept while the speck stood still, so that its pixels came with the backdrop's.
    const Frame still = withSpeckAt(10);
    // All twelve vertices are kept, so the speck is part of the pixels. Once it moves from 10 to
    // 20 they no longer fit, though the six of the backdrop are still the same.
    retained.Keep(setting, still.Polygons(), 12);
    retained.Remember(still.Polygons());
    const Frame moved = withSpeckAt(20);
    EXPECT_TRUE(retained.WorthRestarting(setting, moved.Polygons()));
    EXPECT_EQ(retained.WorthKeeping(setting, moved.Polygons(), 0), 6u) << "the backdrop, without the speck";

    // Now the backdrop alone is kept. Moving the speck on to 30 leaves it valid, so there is no
    // reason to start again.
    retained.Keep(setting, moved.Polygons(), 6);
    retained.Remember(moved.Polygons());
    EXPECT_FALSE(retained.WorthRestarting(setting, withSpeckAt(30).Polygons())) << "the kept backdrop serves it";

    Frame specks;
    specks.Add(Small, Plain);
    specks.Add(Small, Plain);
    // The first speck stays the same and the second moves, so there is a common beginning, but it
    // covers just 1600 pixels.
    retained.Keep(setting, specks.Polygons(), 12);
    retained.Remember(specks.Polygons());
    Frame speckMoved;
    speckMoved.Add(Small, Plain);
    speckMoved.Add({{20, 20}, {60, 60}}, Plain);
    Frame other;
    other.Add(Whole, Textured);
    EXPECT_FALSE(retained.WorthRestarting(setting, speckMoved.Polygons())) << "too little to be worth a copy";
    EXPECT_FALSE(retained.WorthRestarting(setting, other.Polygons())) << "nothing of the kept start";
    // Puts back the state that made a restart worthwhile above, so that the setting is the one
    // thing that differs.
    retained.Keep(setting, still.Polygons(), 12);
    retained.Remember(still.Polygons());
    const RetainedStart::Setting white{.window = Viewport, .viewport = Viewport, .background = Color::White};
    EXPECT_FALSE(retained.WorthRestarting(white, moved.Polygons())) << "another setting";
}

TEST_F(RetainedStartDecisionTest, KeptPixelsAreGivenUpWhenTheTexelsThatTheyCameFromAreReplaced) {
    Frame frame;
    // The texture is stretched over the view, so a rectangle over half its width and height uses
    // the texels from 0 to 0.5 in both directions.
    frame.Add({{0, 0}, Vec2(Viewport) / 2.f}, Textured);
    retained.Keep(setting, frame.Polygons(), 6);

    // Neither call touches what was drawn: the first names another texture, and the second starts
    // at 0.6, beyond the texels in use. The area from 0.4 further down overlaps them between 0.4
    // and 0.5, which is enough to give the pixels up.
    retained.Forget(Textured.texture + 1, {{0, 0}, {1, 1}});
    retained.Forget(Textured.texture, {{0.6f, 0}, {1, 1}});
    EXPECT_EQ(retained.Covered(setting, frame.Polygons()), 6u) << "other texels";
    retained.Forget(Textured.texture, {{0.4f, 0.4f}, {1, 1}});
    EXPECT_EQ(retained.Covered(setting, frame.Polygons()), 0u);
}

} // namespace
