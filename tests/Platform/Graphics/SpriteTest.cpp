/*
 * Checks the way from SVG markup or raw pixels to a sprite and back to pixels at a requested size.
 * A bitmap holds four bytes a pixel, row by row, so results are compared as plain byte vectors.
 * The bitmap tests cover pasting, cropping and PNG coding without a sprite, while the sprite tests
 * render through ToBitmap.
 */
#include "Platform/Graphics/Sprite.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(SpriteTest, TheSizeComesFromTheRootTag) {
    // Each spells 40 by 20 in its own way. The first must not take the width from stroke-width or
    // from the inner g, the second has only the last two viewBox numbers, and the third falls back
    // on the viewBox because percentages give no size of their own.
    for (const char* svg :
         {R"(<?xml version="1.0"?><svg stroke-width="3" width="40px" height='20'><g width="9"/></svg>)",
          R"(<svg viewBox="-5,-5 40 20"/>)", R"(<svg width="100%" height="100%" viewBox="0 0 40 20"/>)"}) {
        EXPECT_EQ(Sprite::FromSvg("sized", svg).Size(), Vec2(40, 20)) << svg;
    }
}

TEST(BitmapTest, PastesAndCropsOnlyWhatOverlaps) {
    // Every byte of a pixel holds the pixel's place in the grid, counted on from `first`.
    const auto grid = [](int width, int height, uint8_t first) {
        Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            bitmap.pixels.insert(bitmap.pixels.end(), 4, static_cast<uint8_t>(first + i));
        }
        return bitmap;
    };
    const auto firstBytes = [](const Bitmap& bitmap) {
        std::vector<int> bytes;
        for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
            bytes.push_back(bitmap.pixels[at]);
        }
        return bytes;
    };
    Bitmap canvas = grid(3, 2, 0);
    // Only the lower row (12, 13) falls on the canvas, at row 0, and 13 lies past its right edge,
    // so 12 alone lands, in column 2.
    canvas.Paste(grid(2, 2, 10), 2, -1);
    EXPECT_EQ(firstBytes(canvas), (std::vector<int>{0, 1, 12, 3, 4, 5}));
    // Here 20 falls left of the canvas and 21 lands in column 0 of row 1.
    canvas.Paste(grid(2, 1, 20), -1, 1);
    EXPECT_EQ(firstBytes(canvas), (std::vector<int>{0, 1, 12, 21, 4, 5}));
    // Column 3 is just past a canvas three wide, so this paste changes nothing.
    canvas.Paste(grid(1, 1, 30), 3, 0);
    EXPECT_EQ(firstBytes(canvas.Cropped(1, 0, 2, 2)), (std::vector<int>{1, 12, 4, 5}));
    // Beyond the edge, a crop is transparent.
    EXPECT_EQ(firstBytes(canvas.Cropped(2, 1, 2, 2)), (std::vector<int>{5, 0, 0, 0}));
}

TEST(SpriteTest, GivesItsPixelsWithStraightAlpha) {
    // A fifth of full alpha takes these colours through premultiplying and back without rounding.
    const Bitmap faint{1, 1, {200, 100, 50, 51}};
    // At alpha 51 of 255 the colours 200, 100 and 50 become 40, 20 and 10, and five times those
    // gives them back exactly.
    EXPECT_EQ(Sprite::FromBitmap("faint", faint).ToBitmap(1, 1).pixels, faint.pixels);
    const Bitmap red =
        Sprite::FromSvg("red", R"(<svg width="2" height="2"><rect width="2" height="2" fill="#f00"/></svg>)")
            .ToBitmap(4, 4);
    EXPECT_EQ(red.width, 4);
    EXPECT_EQ(std::vector<uint8_t>(red.pixels.begin(), red.pixels.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
    // A default sprite gives an empty bitmap, not a transparent one of the requested size.
    EXPECT_TRUE(Sprite().ToBitmap(4, 4).IsEmpty());
}

TEST(SpriteTest, ABitmapIsEnlargedFromTheArtThatItWasPaintedFrom) {
    const auto firstPixel = [](const Bitmap& bitmap) {
        return std::vector<uint8_t>(bitmap.pixels.begin(), bitmap.pixels.begin() + 4);
    };
    const std::vector<uint8_t> red{255, 0, 0, 255};
    const std::vector<uint8_t> blue{0, 0, 255, 255};
    const Bitmap small{2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}};
    const Sprite art =
        Sprite::FromSvg("blue", R"(<svg width="2" height="2"><rect width="2" height="2" fill="#00f"/></svg>)");
    const Sprite broken = Sprite::FromSvg("broken", "<svg/>");
    const LogCapture log;
    // The bitmap is red and its art is blue, so the first pixel tells which was drawn. Up to the
    // bitmap's own two pixels it is the bitmap, from three on the art. Where the art is broken or
    // absent, the bitmap itself is enlarged.
    const struct {
        Sprite larger;
        int side;
        std::vector<uint8_t> pixel;
    } cases[] = {{art, 1, red}, {art, 2, red}, {art, 3, blue}, {art, 40, blue}, {broken, 3, red}, {{}, 3, red}};
    for (const auto& [larger, side, pixel] : cases) {
        const Bitmap drawn = Sprite::FromBitmap("small", small, larger).ToBitmap(side, side);
        EXPECT_EQ(drawn.width, side);
        EXPECT_EQ(firstPixel(drawn), pixel) << larger.Name() << " at " << side;
    }
}

TEST(BitmapTest, DecodingTakesWholePicturesAndLogsTheRest) {
    // Colours 1, 2 and 3 at alpha 4 would all round to zero if premultiplied, so the round trip
    // has to keep straight alpha.
    const Bitmap picture{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, picture.pixels);

    const LogCapture log;
    const std::string oversized = Bitmap{5000, 1, std::vector<uint8_t>(20'000)}.EncodePng();
    // The cut at 45 bytes comes after the 33 of a PNG's signature and header, so the size can be
    // read but the pixels are incomplete. The last one is a complete PNG, refused although nothing
    // is missing from it.
    for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, 45), oversized}) {
        EXPECT_FALSE(Bitmap::Decode(bad));
    }
    EXPECT_EQ(log.Count("A picture of"), 4);
}

} // namespace
