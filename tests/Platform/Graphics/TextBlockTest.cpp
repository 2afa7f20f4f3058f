/*
 * Measures text and walks its caret stops on a TextBlock that is given a string, a style and a
 * width. Sizes are compared with the text's own natural size, so the expectations don't depend on
 * the metrics of a font.
 */
#include "Platform/Graphics/TextBlock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TextBlockTest, TextThatIsTooWideFollowsItsOverflow) {
    TextBlock text;
    text.SetString("The quick brown fox jumps");
    const Vec2 natural = text.Size();
    const auto sizeIn = [&](float width, Overflow overflow) {
        text.SetStyle({.overflow = overflow});
        text.SetWidth(width);
        return text.Size();
    };
    // Seven tenths of the natural width is too little for one line but enough for two, hence the
    // doubled height when wrapping.
    const float narrow = natural.x * 0.7f;

    EXPECT_EQ(sizeIn(narrow, Overflow::Spill), natural);
    EXPECT_EQ(sizeIn(natural.x, Overflow::Wrap), natural);
    EXPECT_FLOAT_EQ(sizeIn(narrow, Overflow::Wrap).y, natural.y * 2);
    EXPECT_NEAR(sizeIn(narrow, Overflow::Shrink).x, narrow, 0.01f);
    for (const Overflow overflow : {Overflow::Ellipsis, Overflow::Shrink}) {
        EXPECT_LE(sizeIn(100, overflow).x, 100.5f);
        EXPECT_EQ(text.Size().y, natural.y);
    }
    EXPECT_FLOAT_EQ(text.NaturalWidth(), natural.x);
}

TEST(TextBlockTest, CaretsStepOverWholeCharactersAndBrokenBytes) {
    TextBlock text;
    text.SetString("ae\u0301👍🏽\xffz");
    text.SetWidth(500);
    // Stops are UTF-8 byte offsets: "e" and its two-byte accent span 1 to 4, the thumb and its
    // skin tone take four bytes each up to 12, and the invalid byte is a stop of its own.
    const std::vector<size_t> stops{0, 1, 4, 12, 13, 14};
    for (size_t i = 1; i < stops.size(); ++i) {
        EXPECT_EQ(text.Neighbour(stops[i - 1], 1), stops[i]);
        EXPECT_EQ(text.Neighbour(stops[i], -1), stops[i - 1]);
        EXPECT_GT(text.CaretAt(stops[i]).min.x, text.CaretAt(stops[i - 1]).min.x);
        EXPECT_EQ(text.IndexAt(text.CaretAt(stops[i]).Center()), stops[i]);
    }
    EXPECT_EQ(text.Neighbour(0, -1), 0u);
    EXPECT_EQ(text.Neighbour(14, 1), 14u);
    // A point far outside the text still gives an index, here the start because it lies to the
    // left.
    EXPECT_EQ(text.IndexAt({-900, 900}), 0u);
}

} // namespace
