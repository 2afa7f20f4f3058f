#include "Corvane/Util/BestFitAllocator.h"

#include <algorithm>

namespace KW {

const BestFitAllocator::Block* BestFitAllocator::BestFitFindAvailableBlock(std::uint32_t size) const {
    const Block* best = nullptr;
    for (const Block& block : _blocks) {
        if (!block.allocated && block.Size() >= size && (!best || block.Size() < best->Size())) {
            best = &block;
        }
    }
    return best;
}

BestFitAllocator::Alloc BestFitAllocator::Allocate(std::uint32_t size) {
    const Block* best = size > 0 ? BestFitFindAvailableBlock(size) : nullptr;
    if (!best) {
        return {};
    }
    const std::size_t index = best - _blocks.data();
    if (best->Size() > size) {
        SplitBlock(index, size);
    }
    _blocks[index].allocated = true;
    return {_blocks[index].start, size};
}

void BestFitAllocator::Free(Alloc alloc) {
    const auto block = std::ranges::lower_bound(_blocks, alloc.start, {}, &Block::start);
    if (block == _blocks.end() || block->start != alloc.start || block->Size() != alloc.size) {
        return;
    }
    block->allocated = false;
    const std::size_t index = block - _blocks.begin();
    CoalesceBlockWithPrevious(index + 1);
    CoalesceBlockWithPrevious(index);
}

void BestFitAllocator::SplitBlock(std::size_t index, std::uint32_t size) {
    const Block rest{_blocks[index].start + size, _blocks[index].end};
    _blocks[index].end = rest.start;
    _blocks.insert(std::next(_blocks.begin(), static_cast<std::ptrdiff_t>(index) + 1), rest);
}

/// Only when both are free.
void BestFitAllocator::CoalesceBlockWithPrevious(std::size_t index) {
    if (index > 0 && index < _blocks.size() && !_blocks[index].allocated && !_blocks[index - 1].allocated) {
        _blocks[index - 1].end = _blocks[index].end;
        _blocks.erase(std::next(_blocks.begin(), static_cast<std::ptrdiff_t>(index)));
    }
}

} // namespace KW
