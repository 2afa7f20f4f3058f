/*
 * Packs rectangles with two levels of one-dimensional allocation: an area hands out strips of its
 * height as rows, and a row hands out pieces of its width. A request is rounded up to a height
 * class, tried in that class's rows, and then in a new row. Freeing runs the other way, and an
 * emptied row object goes to a pool that all atlases share.
 */
#include "Corvane/Util/AtlasAllocator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace KW {

AtlasAllocator::AtlasAllocator(Size minSize, Size maxSize, int rowHeightBias)
    : m_MinSize(minSize), m_MaxSize(maxSize), m_RowHeightBias(rowHeightBias) {
    // The upper limit keeps the doubling in BuildAreas within int: a side below 2^29 doubles to
    // less than 2^30.
    if (std::min(minSize.x, minSize.y) <= 0 || rowHeightBias < 0 ||
        std::max({minSize.x, minSize.y, maxSize.x, maxSize.y, rowHeightBias}) > LargestSide) {
        throw std::invalid_argument("An atlas's sizes or its row bias are out of range");
    }
    BuildAreas(m_Areas, minSize, maxSize);
    m_MaxAllocSize = ComputeMaxAllocSize(m_Areas, rowHeightBias);
    m_Rows = BuildRowArray(m_MaxAllocSize.y, rowHeightBias);
}

AtlasAllocator::~AtlasAllocator() {
    for (std::unique_ptr<Row>& rows : m_Rows) {
        DestroyOwningList(rows);
    }
}

// This also destroys any rows still chained behind this one, so a row must be unlinked before it
// is released.
void AtlasAllocator::Row::Reset(Row& row) {
    row.rect = {};
    row.area = nullptr;
    row.allocator.reset();
    row.alloc = {};
    row.next.reset();
}

ObjectPool<AtlasAllocator::Row>& AtlasAllocator::RowPool() {
    static ObjectPool<Row> pool(Row::Create, Row::Reset, MostSpareRows);
    return pool;
}

int AtlasAllocator::GetNextPow2Exp(int n) {
    // The exponent rounds up: 5 gives 3 (8), 4 gives 2, and 1 gives 0.
    return std::bit_width(static_cast<unsigned>(std::max(n, 1) - 1));
}

int AtlasAllocator::GetPrevPow2(int n) {
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(n, 1))));
}

void AtlasAllocator::BuildAreas(std::vector<Area>& areas, Size minSize, Size maxSize) {
    int width = std::min(minSize.x, minSize.y);
    int height = width;
    areas.emplace_back(RectInt{0, 0, width, height});
    // From 64x64 to 256x128, the areas after the first are 64x64 at (64, 0), 128x64 at (0, 64) and
    // 128x128 at (128, 0).
    while (width < maxSize.x || height < maxSize.y) {
        if (width < maxSize.x) {
            areas.emplace_back(RectInt{width, 0, width, height});
            width *= 2;
        }
        if (height < maxSize.y) {
            areas.emplace_back(RectInt{0, height, width, height});
            height *= 2;
        }
    }
}

AtlasAllocator::Size AtlasAllocator::ComputeMaxAllocSize(const std::vector<Area>& areas, int rowHeightBias) {
    Size largest;
    for (const Area& area : areas) {
        largest = {std::max(largest.x, area.rect.width), std::max(largest.y, area.rect.height)};
    }
    // With a bias of 2 and a tallest area of 128, 126 rounds down to 64, so the limit is 66.
    return {largest.x, rowHeightBias + GetPrevPow2(largest.y - rowHeightBias)};
}

std::vector<std::unique_ptr<AtlasAllocator::Row>> AtlasAllocator::BuildRowArray(int maxRowHeight, int rowHeightBias) {
    return std::vector<std::unique_ptr<Row>>(GetNextPow2Exp(maxRowHeight - rowHeightBias) + 1);
}

bool AtlasAllocator::TryAllocate(int width, int height, Alloc2D& result) {
    result = {};
    if (width < 1 || height < 1 || width > m_MaxAllocSize.x || height > m_MaxAllocSize.y) {
        return false;
    }
    // With a bias of 2, a height of 40 leaves 38, which is class 6, a row of 66. Heights up to the
    // bias fall into class 0.
    const int heightClass = HeightClassOf(height);
    for (Row* row = m_Rows[heightClass].get(); row; row = row->next.get()) {
        if (row->rect.width >= width && TryAllocateInRow(*row, width, height, result)) {
            return true;
        }
    }
    Row* row = AddRow(heightClass, width);
    return row && TryAllocateInRow(*row, width, height, result);
}

bool AtlasAllocator::TryAllocateInRow(Row& row, int width, int height, Alloc2D& result) {
    const BestFitAllocator::Alloc piece = row.allocator->Allocate(static_cast<std::uint32_t>(width));
    if (piece.size == 0) {
        return false;
    }
    // The result keeps the requested height; what the row has beyond it stays unused.
    result = {{row.rect.x + static_cast<int>(piece.start), row.rect.y, width, height}, &row, piece};
    return true;
}

AtlasAllocator::Row* AtlasAllocator::AddRow(int heightClass, int width) {
    const int height = m_RowHeightBias + (1 << heightClass);
    for (Area& area : m_Areas) {
        if (area.rect.height < height || area.rect.width < width) {
            continue;
        }
        const BestFitAllocator::Alloc strip = area.allocator.Allocate(static_cast<std::uint32_t>(height));
        if (strip.size == 0) {
            continue;
        }
        std::unique_ptr<Row> row = RowPool().Get();
        row->rect = {area.rect.x, area.rect.y + static_cast<int>(strip.start), area.rect.width, height};
        row->area = &area;
        row->allocator.emplace(static_cast<std::uint32_t>(area.rect.width));
        row->alloc = strip;
        // The old head moves behind the new row first; the other order would destroy the existing
        // chain.
        row->next = std::move(m_Rows[heightClass]);
        m_Rows[heightClass] = std::move(row);
        return m_Rows[heightClass].get();
    }
    return nullptr;
}

void AtlasAllocator::Free(const Alloc2D& allocation) {
    if (allocation.alloc.size == 0) {
        return;
    }
    Row& row = *allocation.row;
    row.allocator->Free(allocation.alloc);
    if (row.allocator->HighWatermark() > 0) {
        return;
    }
    // Empty: its strip can serve any class now.
    row.area->allocator.Free(row.alloc);
    // A row's height leads back to its class: 66 less a bias of 2 is 64, class 6. The walk has no
    // end check, so the row must belong to this atlas.
    std::unique_ptr<Row>* link = &m_Rows[HeightClassOf(row.rect.height)];
    while (link->get() != &row) {
        link = &(*link)->next;
    }
    // The row is taken out before its successor is linked in, because overwriting the link first
    // would destroy the row while its successor is being moved.
    std::unique_ptr<Row> emptied = std::move(*link);
    *link = std::move(emptied->next);
    RowPool().Release(std::move(emptied));
}

} // namespace KW
