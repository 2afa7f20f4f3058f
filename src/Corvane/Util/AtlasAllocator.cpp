#include "Corvane/Util/AtlasAllocator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace KW {

AtlasAllocator::AtlasAllocator(Size minSize, Size maxSize, int rowHeightBias)
    : _minSize(minSize), _maxSize(maxSize), _rowHeightBias(rowHeightBias) {
    if (std::min(minSize.x, minSize.y) <= 0 || rowHeightBias < 0 ||
        std::max({minSize.x, minSize.y, maxSize.x, maxSize.y, rowHeightBias}) > LargestSide) {
        throw std::invalid_argument("An atlas's sizes or its row bias are out of range");
    }
    BuildAreas();
    _maxAllocSize = ComputeMaxAllocSize();
    _rows.resize(ClassOf(_maxAllocSize.y) + 1);
}

int AtlasAllocator::GetNextPow2Exp(int n) {
    return std::bit_width(static_cast<unsigned>(std::max(n, 1) - 1));
}

int AtlasAllocator::GetPrevPow2(int n) {
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(n, 1))));
}

void AtlasAllocator::BuildAreas() {
    const auto add = [this](RectInt rect) { _areas.push_back({rect, BestFitAllocator(rect.height)}); };
    int width = std::min(_minSize.x, _minSize.y);
    int height = width;
    add({0, 0, width, height});
    while (width < _maxSize.x || height < _maxSize.y) {
        if (width < _maxSize.x) {
            add({width, 0, width, height});
            width *= 2;
        }
        if (height < _maxSize.y) {
            add({0, height, width, height});
            height *= 2;
        }
    }
}

AtlasAllocator::Size AtlasAllocator::ComputeMaxAllocSize() const {
    Size largest;
    for (const Area& area : _areas) {
        largest = {std::max(largest.x, area.rect.width), std::max(largest.y, area.rect.height)};
    }
    return {largest.x, _rowHeightBias + GetPrevPow2(largest.y - _rowHeightBias)};
}

bool AtlasAllocator::TryAllocate(int width, int height, Alloc2D& result) {
    result = {};
    if (width < 1 || height < 1 || width > _maxAllocSize.x || height > _maxAllocSize.y) {
        return false;
    }
    const auto placeIn = [&](Row& row) {
        const BestFitAllocator::Alloc piece = row.allocator.Allocate(width);
        if (piece.size > 0) {
            result = {{row.rect.x + static_cast<int>(piece.start), row.rect.y, width, height}, &row, piece};
        }
        return piece.size > 0;
    };
    if (std::ranges::any_of(_rows[ClassOf(height)], placeIn)) {
        return true;
    }
    Row* row = AddRow(ClassOf(height), width);
    return row && placeIn(*row);
}

AtlasAllocator::Row* AtlasAllocator::AddRow(int heightClass, int width) {
    const int height = _rowHeightBias + (1 << heightClass);
    for (std::size_t index = 0; index < _areas.size(); ++index) {
        Area& area = _areas[index];
        const auto strip = area.rect.width >= width ? area.allocator.Allocate(height) : BestFitAllocator::Alloc();
        if (strip.size == 0) {
            continue;
        }
        if (_spareRows.empty()) {
            _spareRows.emplace_back();
        }
        std::list<Row>& rows = _rows[heightClass];
        rows.splice(rows.begin(), _spareRows, _spareRows.begin());
        Row& row = rows.front();
        row.rect = {area.rect.x, area.rect.y + static_cast<int>(strip.start), area.rect.width, height};
        row.area = index;
        row.alloc = strip;
        row.allocator.Reset(area.rect.width);
        return &row;
    }
    return nullptr;
}

void AtlasAllocator::Free(const Alloc2D& allocation) {
    if (allocation.alloc.size == 0) {
        return;
    }
    std::list<Row>& rows = _rows.at(ClassOf(allocation.rect.height));
    const auto row = std::ranges::find_if(rows, [&](const Row& candidate) { return &candidate == allocation.row; });
    if (row == rows.end()) {
        return;
    }
    row->allocator.Free(allocation.alloc);
    if (row->allocator.HighWatermark() > 0) {
        return;
    }
    _areas[row->area].allocator.Free(row->alloc);
    _spareRows.splice(_spareRows.begin(), rows, row);
    if (_spareRows.size() > MostSpareRows) {
        _spareRows.pop_back();
    }
}

} // namespace KW
