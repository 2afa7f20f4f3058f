#pragma once

#include <list>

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
        RectInt rect;
        /// Over the area's height.
        BestFitAllocator allocator;
    };

    struct Row {
        RectInt rect;
        std::size_t area = 0;
        /// The strip that the row takes of its area.
        BestFitAllocator::Alloc alloc;
        /// Over the row's width.
        BestFitAllocator allocator;
    };

    struct Alloc2D {
        RectInt rect;
        const Row* row = nullptr;
        /// Its piece of the row's width; of size 0 in a failed result.
        BestFitAllocator::Alloc alloc;
    };

    static constexpr int LargestSide = 1 << 29;

    /// Throws `std::invalid_argument` for a minimum of 0 or less, a negative bias, or anything above `LargestSide`.
    AtlasAllocator(Size minSize, Size maxSize, int rowHeightBias);
    AtlasAllocator(int minSize, int maxSize, int rowHeightBias)
        : AtlasAllocator({minSize, minSize}, {maxSize, maxSize}, rowHeightBias) {}

    Size MinSize() const { return _minSize; }
    Size MaxSize() const { return _maxSize; }
    Size MaxAllocSize() const { return _maxAllocSize; }
    const std::vector<Area>& Areas() const { return _areas; }

    bool TryAllocate(int width, int height, Alloc2D& result);
    /// At most once for each result. A row that this empties goes back to its area.
    void Free(const Alloc2D& allocation);

    /// All three treat anything below 1 as 1.
    static int GetNextPow2Exp(int n);
    static int GetNextPow2(int n) { return 1 << GetNextPow2Exp(n); }
    static int GetPrevPow2(int n);

private:
    static constexpr std::size_t MostSpareRows = 256;

    void BuildAreas();
    Size ComputeMaxAllocSize() const;
    int ClassOf(int height) const { return GetNextPow2Exp(height - _rowHeightBias); }
    Row* AddRow(int heightClass, int width);

    Size _minSize;
    Size _maxSize;
    Size _maxAllocSize;
    int _rowHeightBias;
    std::vector<Area> _areas;
    /// For each height class, the newest first.
    std::vector<std::list<Row>> _rows;
    std::list<Row> _spareRows;
};

} // namespace KW
