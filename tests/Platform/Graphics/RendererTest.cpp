/*
 * Draws small scenes into an offscreen surface and checks the colours that come out. The fixture
 * makes the surface, a camera and a canvas; tests add sprites, pictures, text or particles to
 * them, call Shoot, and read the result with At and Count, which see the last shot and not the
 * scene as it is now. Tests of what is kept between frames often call Draw on the surface instead,
 * then look at the areas it changed or at its comparison with a whole frame. The parameterised
 * tests at the end put one scene through many single changes.
 */
#include "Platform/Graphics/Renderer.h"

#include <gmock/gmock.h>

#include "Platform/Base/Files.h"
#include "Platform/Core/Application.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Clip.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/Window/OffscreenSurface.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

constexpr uint32_t Black = 0x000000, Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff;

// Whatever the shapes leave uncovered in the square of 100 by 100 stays transparent. Every sprite
// made here bears the same name, so two of them differ by their shapes alone.
Sprite Art(const std::string& shapes) {
    return Sprite::FromSvg("art",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + shapes + "</svg>");
}

Sprite Square(uint32_t rgb) {
    // The colour is padded to six digits: Blue is 0x0000ff and must become #0000ff, while without
    // the padding it would come out as #ff, which is no colour.
    return Art(fmt::format("<rect width='100' height='100' fill='#{:06x}'/>", rgb));
}

/// Draws at half the design size, so that a mix-up of units and pixels shows.
class RendererTest : public EngineTest {
protected:
    // The data directory is set before the surface exists, so that the art cache, which some tests
    // read and damage, lies in this test's own temporary directory. The camera stands at z = -5
    // and looks towards larger z, so a smaller z is nearer to it.
    RendererTest() {
        Application::SetDataDirectory(data.Path());
        surface.emplace(844, 390);
        camera.GetNode().SetPosition({0, 0, -5});
    }

    // The centre is counted from the middle of the canvas, in design units. Each box becomes the
    // last child of the canvas, so a later one is drawn over those before it.
    Node& Box(Vec2 centre, Vec2 size) { return canvas.AddChild("Box").CenterAt(Anchor::Center, centre, size); }

    // The shot is a copy of the pixels. Changes made to the scene afterwards don't show in At or
    // Count until the next call.
    void Shoot() {
        Frames();
        shot = surface->Capture();
    }

    uint32_t At(Vec2 screenPoint) const {
        const glm::ivec2 pixel = Screen::ToPixels(screenPoint);
        // Rows run from the top and each pixel takes four bytes. The point {0, 0} is pixel {422,
        // 195} of the 844 by 390 surface, so its bytes start at (195 * 844 + 422) * 4 = 660008.
        // Alpha is left out of the result, which can then be compared with the colour constants.
        const uint8_t* rgba = &shot.pixels.at(static_cast<size_t>(pixel.y * shot.width + pixel.x) * 4);
        return static_cast<uint32_t>(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
    }

    /// The pixels of the area whose colour passes the test.
    int Count(const Rect& area, const std::function<bool(uint32_t)>& test) const {
        int count = 0;
        // One pixel is two units wide, so steps of two that start one unit inside the edge read
        // the middle of each pixel once. An area of 800 by 200 units gives 400 * 100 readings, and
        // a box of 40 by 40 units counts as 20 * 20.
        for (float y = area.min.y + 1; y < area.max.y; y += 2) {
            for (float x = area.min.x + 1; x < area.max.x; x += 2) {
                count += test(At({x, y}));
            }
        }
        return count;
    }

    // Members are destroyed in reverse order, so the surface goes before the directory that holds
    // its cache.
    TempDirectory data;
    // Optional, so that a test can replace it with a new one that has nothing kept from earlier
    // frames.
    std::optional<OffscreenSurface> surface;
    Camera& camera = Spawn<Camera>();
    Node& canvas = Canvas::Create(Root(), "Canvas").GetNode();
    Bitmap shot;
};

TEST_F(RendererTest, SortingOrderBeatsDepthAndTreeOrderBreaksTies) {
    auto& red = Spawn<SpriteRenderer>(Square(Red), 1);
    auto& green = Spawn<SpriteRenderer>(Square(Green), 0);
    // Nearer to the camera than the red square, yet hidden by it, because the red one has the
    // higher sorting order.
    green.GetNode().SetPosition({0, 0, -1});
    Shoot();
    EXPECT_EQ(At({0, 0}), Red);

    // With equal orders the later node in the tree wins: first green, then red once it has become
    // the last sibling, although green is nearer all the while.
    green.SetSortingOrder(1);
    Shoot();
    EXPECT_EQ(At({0, 0}), Green);

    red.GetNode().SetAsLastSibling();
    Box({30, 0}, {20, 20}).Add<Image>(Square(Blue));
    Shoot();
    EXPECT_EQ(At({0, 0}), Red);
    EXPECT_EQ(At({30, 0}), Blue) << "the interface covers the world";
    // Sprites of the world and pictures of the interface with different art still go out together
    // in a single draw call.
    EXPECT_EQ(surface->DrawCalls(), 1);
}

TEST_F(RendererTest, WorldGraphicsThatComeGoOrMoveBetweenFramesShowInTheNext) {
    auto& red = Spawn<SpriteRenderer>(Square(Red));
    Shoot();
    EXPECT_EQ(At({0, 0}), Red);

    auto& green = Spawn<SpriteRenderer>(Square(Green));
    Shoot();
    EXPECT_EQ(At({0, 0}), Green) << "added";
    green.GetNode().SetActive(false);
    // One square comes in the same frame in which another goes, so the number of visible graphics
    // stays at two and can't by itself tell that something changed. The blue one stands aside and
    // leaves the middle to red.
    Spawn<SpriteRenderer>(Square(Blue)).GetNode().SetPosition({3, 0, 0});
    Shoot();
    EXPECT_EQ(At({0, 0}), Red) << "deactivated";
    green.GetNode().SetActive(true);
    Shoot();
    EXPECT_EQ(At({0, 0}), Green) << "activated again";
    green.SetEnabled(false);
    Shoot();
    EXPECT_EQ(At({0, 0}), Red) << "disabled";
    green.SetEnabled(true);
    red.GetNode().SetAsLastSibling();
    Shoot();
    EXPECT_EQ(At({0, 0}), Red) << "moved last";

    red.GetNode().Destroy();
    Shoot();
    EXPECT_EQ(At({0, 0}), Green) << "destroyed";
    Node& hidden = Root().AddChild("Hidden");
    hidden.SetActive(false);
    // The green node itself stays active here; it is its new parent that hides it.
    green.GetNode().SetParent(hidden);
    Shoot();
    EXPECT_EQ(At({0, 0}), Black) << "moved under a hidden node";
}

TEST_F(RendererTest, AFrameThatBeginsAsTheLastDidShowsWhatChangedAfterAndBefore) {
    auto& backdrop = Box({0, 0}, Screen::Size()).Add<Image>(Square(White), Color::Hex(Red));
    Node& box = Box({-300, 0}, {40, 40});
    box.Add<Image>(Square(Green));
    auto& veil = Box({0, 0}, Screen::Size()).Add<Image>(Square(White), Color::Black.WithAlpha(0.5f));
    // A veil that changes all over makes whole frames; two that begin with the same backdrop keep its pixels, and
    // each frame after them starts from those, wherever the square moves.
    Shoot();
    // Veil and square change together, so this frame has nothing in common with the last one
    // beyond the backdrop.
    veil.SetTint(Color::Black.WithAlpha(0.25f));
    box.CenterAt(Anchor::Center, {-200, 0});
    Shoot();
    veil.GetNode().SetActive(false);
    for (const float x : {-200.f, 0.f, 200.f, 300.f}) {
        box.CenterAt(Anchor::Center, {x, 0});
        Shoot();
        EXPECT_EQ(At({x, 0}), Green) << x;
        // The counted area takes in each place where the square has been. Green left behind at an
        // old place would raise this count above 400, and a hole there would lower the count of
        // red below 40000 - 400 = 39600.
        EXPECT_EQ(Count({{-400, -100}, {400, 100}}, [](uint32_t rgb) { return rgb == Green; }), 20 * 20) << x;
        EXPECT_EQ(Count({{-400, -100}, {400, 100}}, [](uint32_t rgb) { return rgb == Red; }), 400 * 100 - 20 * 20) << x;
    }
    // What the kept pixels show changed: they are no longer the frame's beginning.
    backdrop.SetTint(Color::Hex(Blue));
    Shoot();
    EXPECT_EQ(At({0, 0}), Blue);
    EXPECT_EQ(At({300, 0}), Green);
    box.CenterAt(Anchor::Center, {0, 0});
    Shoot();
    EXPECT_EQ(At({300, 0}), Blue) << "the place the square left";
    EXPECT_EQ(At({0, 0}), Green);
}

/// Every pixel differs from its neighbours, so a copy that took a neighbour's texel shows.
Sprite Weave(glm::ivec2 pixels) {
    // Even columns are red and the others white, and every second row has half-transparent blue
    // laid over it. This gives four colours in a pattern of two by two, so a shift by one pixel
    // changes the colour in either direction.
    std::string shapes = "<rect width='100%' height='100%' fill='#ffffff'/>";
    for (int x = 0; x < pixels.x; x += 2) {
        shapes += fmt::format("<rect x='{}' width='1' height='{}' fill='#ff0000'/>", x, pixels.y);
    }
    for (int y = 1; y < pixels.y; y += 2) {
        shapes += fmt::format("<rect y='{}' width='{}' height='1' fill='#0000ff' fill-opacity='0.5'/>", y, pixels.x);
    }
    return Sprite::FromSvg("weave",
                           fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>{}</svg>",
                                       pixels.x, pixels.y, shapes));
}

TEST_F(RendererTest, PixelsRestoredFromAKeptBeginningAreTheOnesItsPolygonsDraw) {
    const glm::ivec2 pixels(Screen::WindowPixels());
    // The weave is made as large as the window in pixels and stretched over the whole view, so
    // that one of its texels falls on one pixel.
    Box({0, 0}, Screen::Size()).Add<Image>(Weave(pixels));
    auto& veil = Box({0, 0}, Screen::Size()).Add<Image>(Square(White), Color::Black.WithAlpha(0.5f));
    Node& left = Box({-200, 0}, {40, 40});
    left.Add<Image>(Square(Green));
    Node& right = Box({200, 0}, {40, 40});
    right.Add<Image>(Square(Blue));
    // A veil that changes over all of the view makes whole frames, which begin alike with the backdrop; once it is
    // gone, the frame starts from the kept backdrop, and so does each place that the moving squares leave.
    Shoot();
    veil.SetTint(Color::Black.WithAlpha(0.25f));
    Shoot();
    veil.GetNode().SetActive(false);
    for (const float x : {-300.f, -100.f, 0.f, 100.f}) {
        left.CenterAt(Anchor::Center, {x, 0});
        right.CenterAt(Anchor::Center, {x + 300, 50});
        Shoot();
    }
    // Copied because the next Shoot overwrites the shot. The scene stays as it is while the
    // surface is replaced, so both pictures show the same nodes, one drawn with kept pixels and
    // one from nothing.
    const Bitmap restored = shot;
    surface.emplace(844, 390);
    Shoot();
    // The loop below indexes both pictures with the size of one, so a difference in size has to
    // end the test here. It compares bytes, which includes alpha.
    ASSERT_EQ(restored.pixels.size(), shot.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i) {
        differing += restored.pixels[i] != shot.pixels[i];
    }
    EXPECT_EQ(differing, 0) << "against a first frame, which has nothing kept";
}

TEST_F(RendererTest, AKeptBeginningLeavesTheLetterboxBlack) {
    surface.emplace(844, 390);
    Screen::Resize(1000, 390);
    Box({0, 0}, Screen::Size()).Add<Image>(Square(Red));
    // Several frames without a change, so that later ones can begin from kept pixels and not just
    // the first from a cleared window.
    for (int frame = 0; frame < 4; ++frame) {
        Shoot();
        // Reads by window pixel, because At takes points of the view and the columns 10 and 990
        // lie in the bars beside it.
        const auto pixel = [&](int x, int y) {
            const uint8_t* rgba = &shot.pixels.at(static_cast<size_t>(y * shot.width + x) * 4);
            return static_cast<uint32_t>(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
        };
        EXPECT_EQ(pixel(10, 200), Black) << frame;
        EXPECT_EQ(pixel(990, 200), Black) << frame;
        EXPECT_EQ(pixel(500, 200), Red) << frame;
    }
}

TEST_F(RendererTest, ACardShowsOnlyTheSideThatFacesTheCamera) {
    Node& card = Root().AddChild("Card").SetPosition({2, 1, 0});
    card.AddChild("Back").Add<SpriteRenderer>(Square(Blue));
    // Turned by half a circle, the face looks away from the camera while the card is unturned, and
    // towards it once the card itself is turned by 180 degrees.
    auto& face = card.AddChild("Face").SetLocalEuler({0, 180, 0}).Add<SpriteRenderer>(Square(Red));
    // Worked out once, since the card turns and mirrors about its own centre, which stays in
    // place.
    const Vec2 point = camera.WorldToScreen(card.Position());

    for (const auto& [euler, colour] : {std::pair{Vec3(0), Blue}, {{40, 0, 30}, Blue}, {{20, 180, 30}, Red}}) {
        card.SetLocalEuler(euler);
        Shoot();
        EXPECT_EQ(At(point), colour);
    }
    card.SetLocalEuler({0, 0, 0}).SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_EQ(At(point), Blue) << "mirroring does not turn it over";

    // Both sides now show at the same place, and the face covers the back because it comes later
    // in the tree.
    face.twoSided = true;
    Shoot();
    EXPECT_EQ(At(point), Red);
}

TEST_F(RendererTest, SlicedBordersKeepTheirSizeAndTheirSides) {
    const Sprite frame = Art("<rect width='100' height='100' fill='red'/>"
                             "<rect x='10' y='20' width='60' height='40' fill='blue'/>");
    // The borders are left, top, right and bottom. The box spans -300 to 300 and -200 to 200, so
    // the blue middle runs from -300 + 10 to 300 - 30 across and from -200 + 40 to 200 - 20
    // upwards, which is 560 by 340 units or 280 by 170 pixels.
    Box({0, 0}, {600, 400}).Add<Image>(frame.Sliced({10, 20, 30, 40}));
    Shoot();

    // Reaches 20 units beyond the box on each side, so red drawn outside it would be counted too.
    const Rect all{{-320, -220}, {320, 220}};
    EXPECT_EQ(Count({{-290, -160}, {270, 180}}, [](uint32_t rgb) { return rgb != Blue; }), 0);
    EXPECT_EQ(Count(all, [](uint32_t rgb) { return rgb == Red; }), 300 * 200 - 280 * 170);
}

TEST_F(RendererTest, FillsShowTheirPart) {
    struct Case {
        Fill::Method method;
        float amount;
        /// The quarters, clockwise from the top right.
        std::string shown;
    };
    auto& image = Box({0, 0}, {200, 200}).Add<Image>(Square(White));
    using enum Fill::Method;
    // Horizontal fills from the left, vertical from the bottom, and both turning methods start at
    // the top. A quarter clockwise thus shows the top right, and a quarter the other way the top
    // left.
    for (const Case& fill : {Case{Horizontal, 0.5f, "..##"},
                             {Vertical, 0.5f, ".##."},
                             {Clockwise, 0.25f, "#..."},
                             {Clockwise, 0.75f, "###."},
                             {CounterClockwise, 0.25f, "...#"},
                             {Clockwise, 0, "...."}}) {
        image.fillMethod = fill.method;
        image.SetFillAmount(fill.amount);
        Shoot();
        std::string shown;
        // The middles of the four quarters, in the order in which the expected strings list them.
        for (const Vec2 quarter : {Vec2(50, 50), Vec2(50, -50), Vec2(-50, -50), Vec2(-50, 50)}) {
            shown += At(quarter) == White ? '#' : '.';
        }
        EXPECT_EQ(shown, fill.shown);
    }
}

TEST_F(RendererTest, AClipCutsTurnedPicturesAndTextWithoutADrawCall) {
    // Covers 0 to 200 across and 0 to 100 upwards, which is 100 by 50 pixels. Both children are
    // larger than that.
    Node& window = Box({100, 50}, {200, 100});
    window.Add<Clip>();
    window.AddChild("Turned").SetSize({500, 500}).SetLocalEuler({0, 0, 30}).Add<Image>(Square(Red));
    window.AddChild("Text").SetSize({900, 300}).Add<Label>(Text::Literal("WWWWW"), TextStyle{.size = 160});
    // Stands outside the clip and outside the area counted below. A picture without a sprite is
    // plain white, and it shows that the clip ends with its own children while everything still
    // fits in one draw call.
    Box({-300, 0}, {20, 20}).Add<Image>();
    Shoot();

    EXPECT_EQ(Count({{-200, -300}, {600, 300}}, [](uint32_t rgb) { return rgb != Black; }), 100 * 50);
    EXPECT_GT(Count({{0, 0}, {200, 100}}, [](uint32_t rgb) { return rgb == White; }), 0);
    EXPECT_EQ(At({-300, 0}), White);
    EXPECT_EQ(surface->DrawCalls(), 1);
}

TEST_F(RendererTest, EdgesAreSharpWhenUprightAndSmoothWhenTurned) {
    // The position falls between pixels on purpose: an upright edge has to come out sharp there
    // too.
    Node& box = Box({0.7f, 0.9f}, {200, 200});
    box.Add<Image>(Square(White));
    // Black and white both leave no remainder when divided by White, while any colour between them
    // does.
    const auto greys = [&] { return Count({{-200, -200}, {200, 200}}, [](uint32_t rgb) { return rgb % White != 0; }); };
    Shoot();
    EXPECT_EQ(greys(), 0);

    box.SetLocalEuler({0, 0, 10});
    Shoot();
    EXPECT_GT(greys(), 200);
}

TEST_F(RendererTest, ATurnedOpaquePictureHidesWhatLiesUnderItOnlyWhereItCoversTheView) {
    // Lies to the side with the lower order. The blue square doesn't reach it at first, so red has
    // to be drawn although an opaque picture comes after it.
    Spawn<SpriteRenderer>(Square(Red), 0).GetNode().SetPosition({-3, 0, 0});
    auto& over = Spawn<SpriteRenderer>(Square(Blue), Vec2(2), 1);
    over.GetNode().SetLocalEuler({30, 20, 10});
    const Vec2 under = camera.WorldToScreen({-3, 0, 0});
    const Vec2 centre = camera.WorldToScreen({0, 0, 0});
    const auto smoothed = [&] {
        return Count({centre - 200.f, centre + 200.f}, [](uint32_t rgb) { return rgb != Blue && rgb != Black; });
    };
    Shoot();
    EXPECT_EQ(At(under), Red);
    EXPECT_EQ(At(centre), Blue);
    EXPECT_GT(smoothed(), 20) << "the turned edges are blended with what lies under them";

    // Everything that shows is the picture's inside.
    over.GetNode().SetLocalScale(Vec3(40));
    Shoot();
    EXPECT_EQ(At(under), Blue);
    EXPECT_EQ(Count({-Screen::Size() / 2.f, Screen::Size() / 2.f}, [](uint32_t rgb) { return rgb != Blue; }), 0);
}

TEST_F(RendererTest, TextTakesItsColourAndEmojiKeepTheirs) {
    Box({-200, 0}, {200, 200}).Add<Label>(Text::Literal("H"), TextStyle{.size = 120}, Color::Hex(Blue));
    Box({200, 0}, {200, 200}).Add<Label>(Text::Literal("🍅"), TextStyle{.size = 120}, Color::Hex(Blue));
    Shoot();

    // Blue text has no red in it, so strong red can come from the emoji's own colours alone.
    const auto reddish = [](uint32_t rgb) { return rgb >> 16 > 200; };
    EXPECT_GT(Count({{-300, -100}, {-100, 100}}, [](uint32_t rgb) { return rgb == Blue; }), 100);
    EXPECT_EQ(Count({{-300, -100}, {-100, 100}}, reddish), 0);
    EXPECT_GT(Count({{100, -100}, {300, 100}}, reddish), 1000);
}

TEST_F(RendererTest, ParticlesUnderACanvasAreDrawnThereAndCanAddLight) {
    Box({0, 0}, {400, 400}).Add<Image>(Sprite(), Color::Hex(Red));
    auto& sparks =
        Box({100, 0}, {0, 0})
            .Add<ParticleSystem>(ParticleSettings{.sprite = Square(Green), .blend = Blend::Additive, .size = {40}});
    sparks.Emit(1);
    Shoot();
    // The particle is 40 wide around x = 100 and so reaches to 120. At 115 its green is added to
    // the red below and gives 0xffff00; at 125 the red is untouched.
    EXPECT_EQ(At({115, 0}), Red | Green);
    EXPECT_EQ(At({125, 0}), Red);
}

TEST_F(RendererTest, MoreArtThanTheAtlasHoldsIsStillDrawnRight) {
    constexpr int Side = 400;
    constexpr uint8_t Pictures = 50;
    // The boxes are 800 wide and start 8 units left of these places, each 16 units after the last.
    // As later ones cover earlier ones, every picture but the last shows a strip 16 units wide,
    // and this point is its middle.
    const auto placeOf = [](int index) { return Vec2(-800 + 16 * index, 0); };
    for (uint8_t i = 0; i < Pictures; ++i) {
        Bitmap grey{Side, Side, std::vector<uint8_t>(size_t{Side} * Side * 4, 255)};
        for (size_t red = 0; red < grey.pixels.size(); red += 4) {
            // The number of the picture becomes its red channel, with the other channels at 255.
            // Picture 3 thus reads 0x03ffff, and a wrong place in the atlas shows as a wrong
            // number.
            grey.pixels[red] = i;
        }
        Box(placeOf(i) + Vec2(Side - 8, 0), Vec2(2 * Side)).Add<Image>(Sprite::FromBitmap("tile", std::move(grey)));
    }
    for (int frame = 0; frame < 3; ++frame) {
        Shoot();
        for (uint32_t i = 0; i < Pictures; ++i) {
            ASSERT_EQ(At(placeOf(int(i))), i << 16 | 0xffff) << "frame " << frame;
        }
    }
    EXPECT_LE(surface->DrawCalls(), 2) << "the atlas has grown to hold them all";
}

TEST_F(RendererTest, PolygonsKeptFromTheLastFrameAreMadeAgainWhenTheAtlasMakesRoom) {
    Node& kept = Box({0, 200}, {40, 40});
    kept.Add<Image>(Square(Red));
    // A few unchanged frames first, so that the polygons of the red box are kept before the atlas
    // has to make room.
    for (int frame = 0; frame < 4; ++frame) {
        Frames();
        surface->Draw();
    }
    constexpr int Side = 400;
    for (uint8_t i = 0; i < 50; ++i) {
        Box({-400 + 16 * i, 0}, Vec2(2 * Side))
            .Add<Image>(Sprite::FromBitmap("tile", {Side, Side, std::vector<uint8_t>(size_t{Side} * Side * 4, i)}));
    }
    // The tiles were added later and reach over the red box, so it has to be moved to the end to
    // show on top.
    kept.SetAsLastSibling();
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        surface->Draw();
        // Draw doesn't fill the shot that At reads, so the pixels come from the comparison.
        shot = surface->CompareWithWhole().drawn;
        ASSERT_EQ(At({0, 200}), Red) << "frame " << frame;
    }
}

TEST_F(RendererTest, RoomMadeInAPageThatNoRecentFrameDrewFromKeepsTheFrameInPart) {
    // With their margins, four of them fill a page of the atlas as it starts, which has eight.
    constexpr int Side = 508;
    Node& tiles = canvas.AddChild("Tiles");
    // Four tiles on each of eight pages make 32, which leaves no room for further art.
    for (uint8_t i = 0; i < 32; ++i) {
        tiles.AddChild("Tile")
            .CenterAt(Anchor::Center, {-400 + 16 * i, 0}, Vec2(2 * Side))
            .Add<Image>(Sprite::FromBitmap("tile", {Side, Side, std::vector<uint8_t>(size_t{Side} * Side * 4, i)}));
    }
    Frames();
    surface->Draw();
    tiles.SetActive(false);
    // With the tiles hidden, these frames draw nothing from their pages, so making room there
    // takes nothing away from what the window still shows.
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        surface->Draw();
    }

    Box({0, 100}, {40, 40}).Add<Image>(Art("<rect width='100' height='100' fill='#ff0000'/>"));
    Frames();
    surface->Draw();
    const Vec2 window = Screen::WindowPixels();
    int64_t drawn = 0;
    for (const auto& box : surface->Changed()) {
        drawn += box.Area();
    }
    // The new box covers 20 * 20 = 400 pixels of a window of 329160. A limit of a quarter leaves
    // room for margins, but a frame drawn whole would exceed it.
    EXPECT_LT(static_cast<float>(drawn), window.x * window.y / 4) << "drawn in part";
    const Renderer::Redraws redraws = surface->CompareWithWhole();
    // The whole frame is optional, so it has to be checked before the next line reads it.
    ASSERT_TRUE(redraws.whole);
    EXPECT_EQ(redraws.drawn.pixels, redraws.whole->pixels);
    shot = redraws.drawn;
    EXPECT_EQ(At({0, 100}), Red);
}

TEST_F(RendererTest, EachFrameTellsWhatItDrawsBeforeDrawingIt) {
    std::vector<int64_t> told;
    // The callback writes to the list at each drawing. It is cleared between the steps below, so
    // each check sees just the frames of its own step.
    surface->OnDrawing([&](int64_t pixels) { told.push_back(pixels); });
    Node& box = Box({0, 0}, {40, 40});
    box.Add<Image>(Square(Red));
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        surface->Draw();
    }
    const Vec2 window = Screen::WindowPixels();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], static_cast<int64_t>(window.x * window.y)) << "the first frame is whole";

    told.clear();
    Frames();
    surface->Draw();
    EXPECT_TRUE(told.empty()) << "a frame that draws nothing tells nothing";

    box.SetLocalPosition({10, 0, 0});
    Frames();
    surface->Draw();
    int64_t drawn = 0;
    for (const auto& changed : surface->Changed()) {
        drawn += changed.Area();
    }
    // One call with the sum of all the changed boxes is expected, not one call for each box.
    EXPECT_EQ(told, std::vector{drawn}) << "a frame drawn in part tells its boxes";
}

TEST_F(RendererTest, ScalingRasterisesAFewSizesAndTheRestingOneExactly) {
    Node& box = Box({0, 0}, {200, 200});
    box.Add<Image>(Square(Red));
    Frames();
    for (int frame = 1; frame <= 60; ++frame) {
        // The scale grows from 0.025 to 1.5 and is different in each of the 60 frames, yet at most
        // three rasters may reach the cache.
        box.SetLocalScale(1.5f * float(frame) / 60);
        surface->Draw();
    }
    const auto cached = [&] {
        // Art is still being made when Draw returns, so the directory is listed after that work
        // has finished.
        surface->AwaitArt();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data / "art-cache")) {
            names.push_back(entry.path().filename());
        }
        return names;
    };
    EXPECT_LE(cached().size(), 3u);

    for (int frame = 0; frame < 20; ++frame) {
        surface->Draw();
    }
    // At rest the box measures 200 * 1.5 = 300 units, which is 150 pixels.
    EXPECT_THAT(cached(), testing::Contains(testing::HasSubstr("150x150")));
}

TEST_F(RendererTest, APictureAtANewSizeShowsItsLastRasterUntilTheNextFrameBringsItsOwn) {
    Node& halves = Box({0, 0}, {200, 200});
    halves.Add<Image>(Art("<rect width='50' height='100' fill='#ff0000'/><rect x='50' width='50' height='100' "
                          "fill='#0000ff'/>"));
    // At a tenth of the size the picture is 10 pixels wide, and the frames below let it settle
    // there. At full size it needs 100, so its old raster is stretched tenfold.
    halves.SetLocalScale(0.1f);
    Frames();
    for (int frame = 0; frame < 20; ++frame) {
        surface->Draw();
    }
    // Stretched from fewer texels, the line between the halves blurs.
    const auto blurred = [&] {
        shot = surface->CompareWithWhole().drawn;
        return Count({{-80, -10}, {80, 10}}, [](uint32_t rgb) { return rgb != Red && rgb != Blue; });
    };

    halves.SetLocalScale(1);
    Box({300, 0}, {100, 100}).Add<Image>(Square(Green));
    Frames();
    surface->Draw();
    // This call also fills the shot, so it has to come before the reads with At below it.
    EXPECT_GT(blurred(), 0) << "the last raster, stretched";
    EXPECT_EQ(At({-50, 0}), Red);
    EXPECT_EQ(At({50, 0}), Blue);
    EXPECT_EQ(At({300, 0}), Green) << "what has no raster yet waits for none";

    surface->Draw();
    EXPECT_EQ(blurred(), 0);
}

TEST_F(RendererTest, ADamagedCacheIsLoggedAndMadeAgain) {
    Box({0, 0}, {200, 200}).Add<Image>(Square(Green));
    Shoot();
    // The scene has a single picture, so the first entry of the directory is its raster.
    const auto file = std::filesystem::directory_iterator(data / "art-cache")->path();
    const std::string whole = Files::Read(file).value();
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 1;

    // One copy with a single bit flipped, one cut to 99 bytes and one intact. A new surface each
    // time has to read the file again, and the file must end up the same as the first one. The
    // intact copy logs nothing, hence the two messages.
    for (const std::string& content : {flipped, whole.substr(0, 99), whole}) {
        Files::WriteAtomically(file, content);
        surface.emplace(844, 390);
        Shoot();
        EXPECT_EQ(At({0, 0}), Green);
        EXPECT_TRUE(Files::Read(file) == whole);
    }
    EXPECT_EQ(log.Count("is damaged"), 2);
}

TEST_F(RendererTest, BrokenPicturesAreLoggedOnceAndDrawNothing) {
    Box({0, 0}, {200, 200}).Add<Image>(Square(Green));
    // Five sprites but four errors: the missing file is asked for twice and logged once. The
    // second Shoot adds no messages either.
    for (const Sprite& broken : {Sprite::Load("no/such/art"), Sprite::Load("no/such/art"), Art("<rect"),
                                 Sprite::FromSvg("junk", "junk"), Sprite::Icon("no_such_symbol")}) {
        Box({0, 0}, {200, 200}).Add<Image>(broken);
    }
    Shoot();
    Shoot();
    EXPECT_EQ(Count({{-100, -100}, {100, 100}}, [](uint32_t rgb) { return rgb != Green; }), 0);
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(RendererTest, ASnapshotIsBlurredAndNeedsADrawnFrame) {
    EXPECT_FALSE(Renderer::BlurredSnapshot());
    // White fills the left half of the view and ends at x = 0, so the snapshot shows white far to
    // the left, black far to the right, and a blend near 128 along the line between them.
    Box({-422, 0}, {844, 780}).Add<Image>();
    Shoot();
    Box({0, 0}, Screen::Size()).Add<Image>(Renderer::BlurredSnapshot());
    Shoot();
    EXPECT_EQ(At({-843, 389}), White);
    EXPECT_EQ(At({400, 0}), Black);
    EXPECT_NEAR(At({0, 0}) & 0xff, 128, 30);
}

TEST_F(RendererTest, WhatASnapshotDrewIsShownByTheNextFrame) {
    Node& box = Box({-200, 0}, {100, 100});
    box.Add<Image>(Square(Red));
    // Until the art has settled at its size, and a frame draws nothing new by itself.
    for (int frame = 0; frame < 5; ++frame) {
        Frames();
        surface->Draw();
    }
    box.CenterAt(Anchor::Center, {200, 0}, {100, 100});
    Frames();
    // Taking the snapshot draws the moved box. The frame after it finds the pixels already drawn,
    // but must still report them as changed, or the window would go on showing the old place.
    ASSERT_TRUE(Renderer::BlurredSnapshot());

    ASSERT_TRUE(surface->Draw()) << "the move is drawn but not shown";
    const auto shown = [this](Vec2 screenPoint) {
        const Vec2 pixel = Screen::ToPixels(screenPoint);
        // The changed boxes count their rows from the bottom, while ToPixels counts from the top.
        // A box holds its min but not its max.
        const glm::ivec2 fromBottom(pixel.x, Screen::WindowPixels().y - pixel.y);
        return std::ranges::any_of(surface->Changed(), [&](const auto& drawn) {
            return glm::all(glm::greaterThanEqual(fromBottom, drawn.min)) &&
                   glm::all(glm::lessThan(fromBottom, drawn.max));
        });
    };
    EXPECT_TRUE(shown({-200, 0})) << "where the box was";
    EXPECT_TRUE(shown({200, 0})) << "where it is";
}

// Declared ahead because the functions of each case take the fixture, which in turn takes the case
// as its parameter.
struct KeptPaintingTest;

/// Frames drawn as the window draws them, in which the painter keeps what comes again, and then one thing changes.
struct KeptPaintingCase {
    const char* name;
    std::function<void(KeptPaintingTest&)> change;
    std::function<void(KeptPaintingTest&)> check;
};

struct KeptPaintingTest : RendererTest, testing::WithParamInterface<KeptPaintingCase> {
    using RendererTest::At;
    using RendererTest::Count;

    // The members below are made before this body runs, so the green box becomes the last child of
    // the canvas and covers the lower one.
    KeptPaintingTest() {
        frame.Add<Clip>();
        square.Add<CanvasGroup>();
        lower.Add<Image>(Square(Blue));
        Box({0, 0}, {100, 100}).Add<Image>(Square(Green));
    }

    /// The last of a few frames drawn by the window's way.
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            surface->Draw();
        }
        shot = surface->CompareWithWhole().drawn;
    }
    int Blues() const {
        return Count({{100, -100}, {300, 100}}, [](uint32_t rgb) { return rgb == Blue; });
    }

    Node& frame = Box({-200, 0}, {300, 300});
    Node& square = frame.AddChild("Square").CenterAt(Anchor::Center, {0, 0}, {100, 100});
    Image& image = square.Add<Image>(Square(White), Color::Hex(Red));
    /// Under a green one.
    Node& lower = Box({0, 0}, {100, 100});
    Label& label = Box({200, 0}, {200, 200}).Add<Label>(Text::Literal("H"), TextStyle{.size = 120}, Color::Hex(Blue));
    int bluesBefore = 0;
};

TEST_P(KeptPaintingTest, WhatChangesBetweenFramesIsDrawnAnewAndTheRestIsKept) {
    // Enough frames for the painter to keep the scene before anything changes; a change in the
    // first frame would test nothing that is kept.
    Draw(4);
    ASSERT_EQ(At({-200, 0}), Red);
    ASSERT_EQ(At({0, 0}), Green);
    bluesBefore = Blues();
    ASSERT_GT(bluesBefore, 100);

    GetParam().change(*this);
    // Checked over three frames, as a wrong result could also come from what was kept of the first
    // changed one.
    for (int frame = 0; frame < 3; ++frame) {
        Draw(1);
        GetParam().check(*this);
        // Inside the frame but beside the square, also when the square has moved, so it stays
        // black in all the cases.
        EXPECT_EQ(At({-300, 0}), Black) << "frame " << frame;
    }
}

const KeptPaintingCase keptPaintingCases[] = {
    {"Tinted", [](auto& test) { test.image.SetTint(Color::Hex(Green)); },
     [](auto& test) { EXPECT_EQ(test.At({-200, 0}), Green); }},
    {"GivenAnotherSprite", [](auto& test) { test.image.sprite = Square(Blue); },
     [](auto& test) { EXPECT_EQ(test.At({-200, 0}), Black) << "blue times red"; }},
    {"PartlyFilled", [](auto& test) { test.image.SetFillAmount(0.25f); },
     [](auto& test) {
         // The square spans -250 to -150, and a quarter of it ends at -225.
         EXPECT_EQ(test.At({-240, 0}), Red);
         EXPECT_EQ(test.At({-200, 0}), Black);
     }},
    {"Moved", [](auto& test) { test.square.SetAnchoredPosition({60, 0}); },
     [](auto& test) {
         // Moved by 60, the square spans -190 to -90.
         EXPECT_EQ(test.At({-240, 0}), Black);
         EXPECT_EQ(test.At({-100, 0}), Red);
     }},
    {"Hidden", [](auto& test) { test.square.SetActive(false); },
     [](auto& test) { EXPECT_EQ(test.At({-200, 0}), Black); }},
    {"Disabled", [](auto& test) { test.image.SetEnabled(false); },
     [](auto& test) { EXPECT_EQ(test.At({-200, 0}), Black); }},
    {"FadedOut", [](auto& test) { test.square.template Get<CanvasGroup>()->SetAlpha(0); },
     [](auto& test) { EXPECT_EQ(test.At({-200, 0}), Black); }},
    {"ClippedCloser", [](auto& test) { test.frame.SetSize({40, 40}); },
     [](auto& test) {
         // The clip now spans -220 to -180, which cuts the square at both sides.
         EXPECT_EQ(test.At({-200, 0}), Red);
         EXPECT_EQ(test.At({-230, 0}), Black);
     }},
    {"Reordered", [](auto& test) { test.lower.SetAsLastSibling(); },
     [](auto& test) { EXPECT_EQ(test.At({0, 0}), Blue); }},
    {"Retexted", [](auto& test) { test.label.SetString("HH"); },
     [](auto& test) { EXPECT_GT(test.Blues(), test.bluesBefore * 3 / 2); }},
    {"TextRecoloured", [](auto& test) { test.label.SetTint(Color::Hex(Green)); },
     [](auto& test) {
         EXPECT_EQ(test.Blues(), 0);
         EXPECT_GT(test.Count({{100, -100}, {300, 100}}, [](uint32_t rgb) { return rgb == Green; }), 100);
     }},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Changes, KeptPaintingTest, testing::ValuesIn(keptPaintingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
