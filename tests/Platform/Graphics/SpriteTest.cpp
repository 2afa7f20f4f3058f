#include "Platform/Graphics/Sprite.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(SpriteTest, TheSizeComesFromTheRootTag) {
    for (const char* svg :
         {R"(<?xml version="1.0"?><svg stroke-width="3" width="40px" height='20'><g width="9"/></svg>)",
          R"(<svg viewBox="-5,-5 40 20"/>)", R"(<svg width="100%" height="100%" viewBox="0 0 40 20"/>)"}) {
        EXPECT_EQ(Sprite::FromSvg("sized", svg).Size(), Vec2(40, 20)) << svg;
    }
}

TEST(BitmapTest, DecodingTakesWholePicturesAndLogsTheRest) {
    const Bitmap picture{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, picture.pixels);

    const LogCapture log;
    const std::string oversized = Bitmap{5000, 1, std::vector<uint8_t>(20'000)}.EncodePng();
    for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, 45), oversized}) {
        EXPECT_FALSE(Bitmap::Decode(bad));
    }
    EXPECT_EQ(log.Count("A picture of"), 4);
}

} // namespace
