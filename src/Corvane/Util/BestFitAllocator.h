#pragma once

#include <cstdint>
#include <memory>

#include "Corvane/Util/ObjectPool.h"

namespace KW {

/// Hands out pieces of the range [0, size), each from the smallest free block that holds it. The blocks tile the
/// range in address order, no two neighbours are both free, and the free ones are also linked among themselves in
/// address order.
class BestFitAllocator {
public:
    struct Block {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        /// Neighbours in the list of all blocks. Each block owns the rest of that list.
        Block* prev = nullptr;
        std::unique_ptr<Block> next;
        /// Neighbours in the list of free blocks; null while the block is allocated.
        Block* prevAvailable = nullptr;
        Block* nextAvailable = nullptr;
        bool allocated = false;

        std::uint32_t Size() const { return end - start; }
    };

    /// A size of 0 means that the allocation failed.
    struct Alloc {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
        /// The block that holds the piece; the allocator owns it.
        Block* handle = nullptr;
        /// This allocator gives every piece the same treatment, however long it lives.
        bool shortLived = false;
    };

    /// Spare blocks of one allocator.
    class BlockPool : public ObjectPool<Block> {
    public:
        static constexpr std::size_t MostSpareBlocks = 10000;

        BlockPool() : ObjectPool(CreateBlock, ResetBlock, MostSpareBlocks) {}

        static std::unique_ptr<Block> CreateBlock() { return std::make_unique<Block>(); }
        /// Nothing: a reused block keeps its old values until the split overwrites them all.
        static void ResetBlock(Block&) {}
    };

    explicit BestFitAllocator(std::uint32_t size);
    BestFitAllocator(BestFitAllocator&&) noexcept = default;
    BestFitAllocator& operator=(BestFitAllocator&&) = delete;
    ~BestFitAllocator() { DestroyOwningList(m_FirstBlock); }

    /// Nothing is allocated for a size of 0.
    Alloc Allocate(std::uint32_t size);
    /// Does nothing for a failed allocation or one that is free already. Each piece is freed at most once: after
    /// that its block may serve another allocation.
    void Free(const Alloc& alloc);

    std::uint32_t TotalSize() const { return m_TotalSize; }
    /// The end of the highest allocation, 0 when there is none.
    std::uint32_t HighWatermark() const { return m_HighWatermark; }

    /// The lowest of the smallest free blocks that are large enough, or null.
    Block* BestFitFindAvailableBlock(std::uint32_t size) const;

private:
    /// The block keeps its first `size` units; a block from the pool takes the rest, right after it in both lists.
    void SplitBlock(Block& block, std::uint32_t size);
    /// Merges a free block into the free block before it, which it returns; the merged block goes to the pool.
    Block* CoalesceBlockWithPrevious(Block& block);
    void InsertAvailable(Block& block);
    void RemoveAvailable(Block& block);

    std::uint32_t m_TotalSize;
    BlockPool m_BlockPool;
    std::unique_ptr<Block> m_FirstBlock;
    /// Null when nothing is free.
    Block* m_FirstAvailableBlock = nullptr;
    std::uint32_t m_HighWatermark = 0;
};

} // namespace KW
