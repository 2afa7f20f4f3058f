/*
 * Checks which damage boxes are joined into one before they are shown.
 */
#include "Platform/Window/SubBufferCopy.h"

#include <vector>

#include <gtest/gtest.h>

using namespace engine::detail;

namespace {

using Box = Damage::Box;

TEST(SubBufferCopyTest, ShowsBoxesThatLieCloseTogetherAsOne) {
    // The ring and the timer lie 78 apart, and their union covers 38442 pixels where the two cover
    // 22032, yet they join. The wide strips cover 101280 together, but their union would take
    // 725840, so they stay apart.
    const Box ring{{52, 128}, {196, 272}};
    const Box timer{{47, 14}, {83, 50}};
    const Box farCorner{{1500, 700}, {1540, 740}};
    const Box wide{{0, 0}, {1688, 30}};
    const Box underWide{{0, 400}, {1688, 430}};
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        std::vector<Box> shown;
    };
    const std::vector<Case> cases{
        {"one box", {ring}, {ring}},
        {"neighbours", {ring, timer}, {{{47, 14}, {196, 272}}}},
        {"neighbours and a far one", {farCorner, ring, timer}, {farCorner, {{47, 14}, {196, 272}}}},
        {"far apart", {ring, farCorner}, {ring, farCorner}},
        {"thin but far apart", {wide, underWide}, {wide, underWide}},
        {"overlapping", {ring, {{60, 130}, {100, 150}}}, {ring}},
    };
    for (const Case& each : cases) {
        std::vector<Box> boxes = each.boxes;
        SubBufferCopy::Join(boxes);
        // The order of the boxes counts in this comparison too.
        EXPECT_EQ(boxes, each.shown) << each.what;
    }
}

} // namespace
