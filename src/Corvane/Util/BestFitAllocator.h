#pragma once

#include <cstdint>
#include <vector>

namespace KW {

/// Hands out pieces of the range [0, size), each from the smallest free block that holds it.
class BestFitAllocator {
public:
    /// A size of 0 means that the allocation failed.
    struct Alloc {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
    };

    struct Block {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        bool allocated = false;

        std::uint32_t Size() const { return end - start; }
    };

    explicit BestFitAllocator(std::uint32_t size = 0) { Reset(size); }

    /// Starts over with one free block, keeping the storage.
    void Reset(std::uint32_t size) { _blocks.assign(1, {0, size}); }

    Alloc Allocate(std::uint32_t size);
    /// Does nothing for a failed allocation or one that is free already.
    void Free(Alloc alloc);

    std::uint32_t TotalSize() const { return _blocks.back().end; }
    /// The end of the highest allocation, 0 when there is none.
    std::uint32_t HighWatermark() const { return _blocks.back().allocated ? TotalSize() : _blocks.back().start; }

    /// The lowest of the smallest free blocks that are large enough, or null.
    const Block* BestFitFindAvailableBlock(std::uint32_t size) const;

private:
    void SplitBlock(std::size_t index, std::uint32_t size);
    void CoalesceBlockWithPrevious(std::size_t index);

    /// They tile the range in order, and no two neighbours are both free.
    std::vector<Block> _blocks;
};

} // namespace KW
