#include <gtest/gtest.h>

#include "Corvane/Util/AtlasAllocator.h"

using namespace KW;
using RectInt = AtlasAllocator::RectInt;

TEST(BestFitAllocator, MergesWhatIsFreedAndTakesTheTightestBlock) {
    BestFitAllocator range(100);
    const auto first = range.Allocate(30);
    const auto second = range.Allocate(25);
    const auto third = range.Allocate(45);
    EXPECT_EQ(range.Allocate(1).size, 0u);
    range.Free({});
    EXPECT_EQ(range.Allocate(1).size, 0u);

    range.Free(second);
    range.Free(first);
    EXPECT_EQ(range.HighWatermark(), 100u);
    EXPECT_EQ(range.BestFitFindAvailableBlock(1)->Size(), 55u);
    range.Free(third);
    EXPECT_EQ(range.HighWatermark(), 0u);
    EXPECT_EQ(range.Allocate(0).size, 0u);

    const auto wide = range.Allocate(40);
    range.Allocate(35);
    range.Free(wide);
    EXPECT_EQ(range.Allocate(20).start, 75u);
}

TEST(AtlasAllocator, FillsRowsAndGivesEmptyOnesBack) {
    AtlasAllocator atlas(64, 256, 0);
    std::vector<RectInt> areas;
    for (const auto& area : atlas.Areas()) {
        areas.push_back(area.rect);
    }
    EXPECT_EQ(areas, (std::vector<RectInt>{
                         {0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 128, 64}, {128, 0, 128, 128}, {0, 128, 256, 128}}));

    AtlasAllocator::Alloc2D left;
    AtlasAllocator::Alloc2D right;
    AtlasAllocator::Alloc2D other;
    ASSERT_TRUE(atlas.TryAllocate(10, 10, left) && atlas.TryAllocate(10, 10, right));
    EXPECT_EQ(right.rect, (RectInt{10, 0, 10, 10}));
    for (const auto& [width, height] : {std::pair{257, 1}, {1, 129}, {0, 5}}) {
        EXPECT_FALSE(atlas.TryAllocate(width, height, other));
        atlas.Free(other);
    }
    ASSERT_TRUE(atlas.TryAllocate(256, 128, other));
    EXPECT_FALSE(atlas.TryAllocate(256, 1, other));

    atlas.Free(left);
    atlas.Free(right);
    ASSERT_TRUE(atlas.TryAllocate(64, 64, other));
    EXPECT_EQ(other.rect, (RectInt{0, 0, 64, 64}));
}

TEST(AtlasAllocator, AddsItsBiasToEveryRow) {
    AtlasAllocator atlas(64, 64, 2);
    AtlasAllocator::Alloc2D placed;
    for (const auto& [height, rowHeight] : {std::pair{1, 3}, {3, 3}, {4, 4}, {5, 6}, {34, 34}}) {
        ASSERT_TRUE(atlas.TryAllocate(1, height, placed));
        EXPECT_EQ(placed.row->rect.height, rowHeight);
    }
    EXPECT_THROW(AtlasAllocator(0, 64, 0), std::invalid_argument);
}
