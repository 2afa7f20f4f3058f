/*
 * Checks a one-dimensional best-fit allocator and the atlas allocator that hands out rectangles in
 * rows. Small cases worked out by hand pin merging, tie-breaking and the high watermark, and a
 * long random run compares the range allocator with a plain map of used units. A failed request
 * shows as a piece of size 0 or as false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "Corvane/Util/AtlasAllocator.h"

using namespace KW;
using RectInt = AtlasAllocator::RectInt;

TEST(BestFitAllocator, MergesWhatIsFreedAndTakesTheTightestBlock) {
    BestFitAllocator range(100);
    const auto first = range.Allocate(30);
    const auto second = range.Allocate(25);
    const auto third = range.Allocate(45);
    // 30 + 25 + 45 fill the range, so even one unit is refused. Freeing an empty piece must not
    // create space.
    EXPECT_EQ(range.Allocate(1).size, 0u);
    range.Free({});
    EXPECT_EQ(range.Allocate(1).size, 0u);

    range.Free(second);
    range.Free(first);
    // The third piece still ends at 100. The two freed neighbours merge into one block of 30 + 25.
    EXPECT_EQ(range.HighWatermark(), 100u);
    EXPECT_EQ(range.BestFitFindAvailableBlock(1)->Size(), 55u);
    range.Free(third);
    EXPECT_EQ(range.HighWatermark(), 0u);
    EXPECT_EQ(range.Allocate(0).size, 0u);

    const auto wide = range.Allocate(40);
    range.Allocate(35);
    range.Free(wide);
    // The free blocks are 0 to 40 and 75 to 100. Both hold 20, and the shorter one wins.
    EXPECT_EQ(range.Allocate(20).start, 75u);
}

TEST(BestFitAllocator, TakesTheLowestOfEquallyTightBlocks) {
    BestFitAllocator range(100);
    std::vector<BestFitAllocator::Alloc> quarters;
    for (int i = 0; i < 4; ++i) {
        quarters.push_back(range.Allocate(25));
    }
    range.Free(quarters[2]);
    range.Free(quarters[0]);
    EXPECT_EQ(range.Allocate(20).start, 0u);
    // After the first piece only 5 units are left at 20, so the next one goes to the block at 50.
    EXPECT_EQ(range.Allocate(20).start, 50u);
    range.Free(quarters[3]);
    // The freed last quarter joins the 5 units left behind the piece that ends at 70.
    EXPECT_EQ(range.HighWatermark(), 70u);
}

TEST(BestFitAllocator, AgreesWithAMapOfUnitsThroughRandomAllocationsAndFrees) {
    constexpr std::uint32_t Units = 64;
    BestFitAllocator range(Units);
    std::vector<bool> used(Units);
    std::vector<BestFitAllocator::Alloc> live;
    // The standard fixes the output of mt19937 for a given seed, so a failing step can be
    // repeated.
    std::mt19937 random(129);
    for (int step = 0; step < 5000; ++step) {
        if (!live.empty() && random() % 2 == 0) {
            const std::size_t index = random() % live.size();
            range.Free(live[index]);
            std::fill_n(used.begin() + live[index].start, live[index].size, false);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            // The model's choice: the lowest of the shortest free stretches that are long enough.
            const std::uint32_t size = 1 + random() % 12;
            std::optional<std::uint32_t> start;
            // One more than the whole range, so that an entirely free range still counts as
            // tighter. The strict comparison below keeps the lowest of equal stretches.
            std::uint32_t tightest = Units + 1;
            for (std::uint32_t at = 0; at < Units;) {
                const std::uint32_t end =
                    static_cast<std::uint32_t>(std::find(used.begin() + at, used.end(), true) - used.begin());
                if (end - at >= size && end - at < tightest) {
                    start = at;
                    tightest = end - at;
                }
                // On a used unit end equals at, and the scan moves on by one. After a free stretch
                // it skips the used unit that ended it.
                at = std::max(end, at) + 1;
            }
            const auto piece = range.Allocate(size);
            ASSERT_EQ(piece.size > 0, start.has_value()) << step;
            if (start) {
                ASSERT_EQ(piece.start, *start) << step;
                std::fill_n(used.begin() + piece.start, size, true);
                live.push_back(piece);
            }
        }
        const auto last = std::find(used.rbegin(), used.rend(), true);
        // The distance from the last used unit to rend() is its index plus one, and 0 when nothing
        // is used, which is how the watermark counts.
        ASSERT_EQ(range.HighWatermark(), static_cast<std::uint32_t>(used.rend() - last)) << step;
    }
}

TEST(AtlasAllocator, FillsRowsAndGivesEmptyOnesBack) {
    AtlasAllocator atlas(64, 256, 0);
    std::vector<RectInt> areas;
    for (const auto& area : atlas.Areas()) {
        areas.push_back(area.rect);
    }
    // Starting from 64 by 64, the atlas doubles its width and height in turn, and each doubling
    // adds one area. Together they cover 256 by 256.
    EXPECT_EQ(areas, (std::vector<RectInt>{
                         {0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 128, 64}, {128, 0, 128, 128}, {0, 128, 256, 128}}));

    AtlasAllocator::Alloc2D left;
    AtlasAllocator::Alloc2D right;
    AtlasAllocator::Alloc2D other;
    ASSERT_TRUE(atlas.TryAllocate(10, 10, left) && atlas.TryAllocate(10, 10, right));
    EXPECT_EQ(right.rect, (RectInt{10, 0, 10, 10}));
    // The requests are wider than the atlas, taller than its tallest area, and empty. Freeing the
    // result of a failed request must do nothing.
    for (const auto& [width, height] : {std::pair{257, 1}, {1, 129}, {0, 5}}) {
        EXPECT_FALSE(atlas.TryAllocate(width, height, other));
        atlas.Free(other);
    }
    ASSERT_TRUE(atlas.TryAllocate(256, 128, other));
    // The only area 256 wide has just been filled.
    EXPECT_FALSE(atlas.TryAllocate(256, 1, other));

    atlas.Free(left);
    atlas.Free(right);
    // The whole first area is available again only because its row of height 10 was given back
    // when its last piece was freed.
    ASSERT_TRUE(atlas.TryAllocate(64, 64, other));
    EXPECT_EQ(other.rect, (RectInt{0, 0, 64, 64}));
    // The emptied row came back from the spares, placed anew.
    EXPECT_EQ(other.row, left.row);
    EXPECT_EQ(other.row->rect, (RectInt{0, 0, 64, 64}));
}

TEST(AtlasAllocator, AddsItsBiasToEveryRow) {
    AtlasAllocator atlas(64, 64, 2);
    AtlasAllocator::Alloc2D placed;
    // The expected heights fit a power of two plus the bias: 5 less 2 is 3, rounded up to 4, plus
    // 2 makes 6. Heights 1 and 3 both give 1 + 2.
    for (const auto& [height, rowHeight] : {std::pair{1, 3}, {3, 3}, {4, 4}, {5, 6}, {34, 34}}) {
        ASSERT_TRUE(atlas.TryAllocate(1, height, placed));
        EXPECT_EQ(placed.row->rect.height, rowHeight);
    }
    EXPECT_THROW(AtlasAllocator(0, 64, 0), std::invalid_argument);
}
