#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Corvane/Util/BestFitAllocator.h"

namespace KW {

/// Places rectangles on a large surface and takes them back. The surface is tiled into areas that double outwards from
/// the origin, an area is cut into rows of a bias plus a power of two in height, and a row into pieces.
class AtlasAllocator {
public:
    struct Size {
        int x = 0;
        int y = 0;

        bool operator==(const Size&) const = default;
    };

    struct RectInt {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const RectInt&) const = default;
    };

    struct Area {
        explicit Area(RectInt areaRect) : rect(areaRect), allocator(static_cast<std::uint32_t>(areaRect.height)) {}

        RectInt rect;
        /// Over the area's height: it hands out strips as wide as the area, from the area's top.
        BestFitAllocator allocator;
    };

    struct Row {
        /// A new empty row.
        static std::unique_ptr<Row> Create() { return std::make_unique<Row>(); }
        /// Clears every field.
        static void Reset(Row& row);

        RectInt rect;
        Area* area = nullptr;
        /// Over the row's width; made anew for each strip.
        std::optional<BestFitAllocator> allocator;
        /// The strip that the row holds of its area.
        BestFitAllocator::Alloc alloc;
        /// The next row of the same height class, which this row owns.
        std::unique_ptr<Row> next;
    };

    struct Alloc2D {
        RectInt rect;
        Row* row = nullptr;
        /// Its piece of the row's width; of size 0 in a failed result.
        BestFitAllocator::Alloc alloc;
    };

    static constexpr int LargestSide = 1 << 29;

    /// Throws `std::invalid_argument` for a minimum of 0 or less, a negative bias, or anything above `LargestSide`.
    AtlasAllocator(Size minSize, Size maxSize, int rowHeightBias);
    AtlasAllocator(int minSize, int maxSize, int rowHeightBias)
        : AtlasAllocator({minSize, minSize}, {maxSize, maxSize}, rowHeightBias) {}
    AtlasAllocator(AtlasAllocator&&) noexcept = default;
    AtlasAllocator& operator=(AtlasAllocator&&) = delete;
    ~AtlasAllocator();

    Size MinSize() const { return m_MinSize; }
    Size MaxSize() const { return m_MaxSize; }
    Size MaxAllocSize() const { return m_MaxAllocSize; }
    const std::vector<Area>& Areas() const { return m_Areas; }

    bool TryAllocate(int width, int height, Alloc2D& result);
    /// At most once for each result. A row that this empties goes back to its area.
    void Free(const Alloc2D& allocation);

    /// All three treat anything below 1 as 1.
    static int GetNextPow2Exp(int n);
    static int GetNextPow2(int n) { return 1 << GetNextPow2Exp(n); }
    static int GetPrevPow2(int n);

private:
    /// Spare rows, shared by every atlas.
    static constexpr std::size_t MostSpareRows = 256;
    static ObjectPool<Row>& RowPool();

    /// The first area is a square of the smaller side of `minSize`; the covered part then doubles along x and along
    /// y in turn, each time by an area as large as itself, until it reaches `maxSize` in both directions.
    static void BuildAreas(std::vector<Area>& areas, Size minSize, Size maxSize);
    /// As wide as the widest area, and as high as the tallest row that fits the tallest area.
    static Size ComputeMaxAllocSize(const std::vector<Area>& areas, int rowHeightBias);
    /// One empty list for each height class up to the one of `maxRowHeight`.
    static std::vector<std::unique_ptr<Row>> BuildRowArray(int maxRowHeight, int rowHeightBias);

    /// Class i holds rows of the bias plus 2^i in height.
    int HeightClassOf(int height) const { return GetNextPow2Exp(height - m_RowHeightBias); }
    /// A new row of that class from the first area that has room for it, at the head of its class; or null.
    Row* AddRow(int heightClass, int width);
    static bool TryAllocateInRow(Row& row, int width, int height, Alloc2D& result);

    Size m_MinSize;
    Size m_MaxSize;
    Size m_MaxAllocSize;
    int m_RowHeightBias;
    /// In the order in which they were built. They never move, so rows point to them.
    std::vector<Area> m_Areas;
    /// For each height class, its newest row, which leads to the others.
    std::vector<std::unique_ptr<Row>> m_Rows;
};

} // namespace KW
