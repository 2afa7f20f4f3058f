/*
 * Carves up the range by editing two linked lists over the same blocks: one of all blocks and one
 * of the free ones, both in address order. Allocating splits a free block and unlinks its front
 * part; freeing links the block in again and merges it with free neighbours. Both lists have to
 * change together, because a merge is due exactly when two blocks are adjacent in both.
 */
#include "Corvane/Util/BestFitAllocator.h"

#include <algorithm>

namespace KW {

BestFitAllocator::BestFitAllocator(std::uint32_t size) : m_TotalSize(size), m_FirstBlock(m_BlockPool.Get()) {
    m_FirstBlock->end = size;
    m_FirstAvailableBlock = m_FirstBlock.get();
}

BestFitAllocator::Block* BestFitAllocator::BestFitFindAvailableBlock(std::uint32_t size) const {
    Block* best = nullptr;
    for (Block* block = m_FirstAvailableBlock; block; block = block->nextAvailable) {
        // The strict comparison keeps the first of equal sizes, which has the lowest address
        // because the list runs upwards.
        if (block->Size() >= size && (!best || block->Size() < best->Size())) {
            best = block;
        }
    }
    return best;
}

BestFitAllocator::Alloc BestFitAllocator::Allocate(std::uint32_t size) {
    // A piece of nothing would hold a block that no allocation could use.
    Block* block = size > 0 ? BestFitFindAvailableBlock(size) : nullptr;
    if (!block) {
        return {};
    }
    if (block->Size() > size) {
        // Splitting comes before the block leaves the free list, since the rest is linked in right
        // behind it. In a fresh range of 100, a request for 30 takes [0, 30), leaves [30, 100)
        // free and puts the watermark at 30.
        SplitBlock(*block, size);
    }
    m_HighWatermark = std::max(m_HighWatermark, block->end);
    RemoveAvailable(*block);
    block->allocated = true;
    return {.start = block->start, .size = size, .handle = block};
}

void BestFitAllocator::Free(const Alloc& alloc) {
    Block* block = alloc.handle;
    if (!block || !block->allocated) {
        return;
    }
    // This runs before the merges, while the blocks still have their own bounds. If [0, 30) was
    // freed earlier and [30, 50) is freed now, the mark drops from 50 to 0.
    if (block->end == m_HighWatermark) {
        // The block before is allocated, or else free with an allocated one or nothing before it.
        const Block* previous = block->prev;
        m_HighWatermark = !previous ? 0 : previous->allocated ? previous->end : previous->start;
    }
    block->allocated = false;
    InsertAvailable(*block);
    if (block->prevAvailable && block->prevAvailable == block->prev) {
        block = CoalesceBlockWithPrevious(*block);
    }
    if (block->nextAvailable && block->nextAvailable == block->next.get()) {
        CoalesceBlockWithPrevious(*block->nextAvailable);
    }
}

void BestFitAllocator::SplitBlock(Block& block, std::uint32_t size) {
    std::unique_ptr<Block> rest = m_BlockPool.Get();
    rest->start = block.start + size;
    rest->end = block.end;
    rest->allocated = false;
    rest->prev = &block;
    rest->next = std::move(block.next);
    if (rest->next) {
        rest->next->prev = rest.get();
    }
    rest->prevAvailable = &block;
    rest->nextAvailable = block.nextAvailable;
    if (rest->nextAvailable) {
        rest->nextAvailable->prevAvailable = rest.get();
    }
    block.nextAvailable = rest.get();
    block.end = rest->start;
    // This comes last: it empties `rest`, and the old `block.next` must already have moved into
    // the new block.
    block.next = std::move(rest);
}

BestFitAllocator::Block* BestFitAllocator::CoalesceBlockWithPrevious(Block& block) {
    Block& previous = *block.prev;
    previous.end = block.end;
    previous.nextAvailable = block.nextAvailable;
    if (previous.nextAvailable) {
        previous.nextAvailable->prevAvailable = &previous;
    }
    // This takes ownership of `block` itself, which keeps the reference valid until the release.
    // Callers go on with the returned block.
    std::unique_ptr<Block> merged = std::move(previous.next);
    previous.next = std::move(merged->next);
    if (previous.next) {
        previous.next->prev = &previous;
    }
    m_BlockPool.Release(std::move(merged));
    return &previous;
}

void BestFitAllocator::InsertAvailable(Block& block) {
    Block* before = nullptr;
    for (Block* free = m_FirstAvailableBlock; free && free->start < block.start; free = free->nextAvailable) {
        before = free;
    }
    // The reference names the pointer to change, so the head and the middle of the list need no
    // separate code.
    Block*& link = before ? before->nextAvailable : m_FirstAvailableBlock;
    block.prevAvailable = before;
    block.nextAvailable = link;
    if (link) {
        link->prevAvailable = &block;
    }
    link = &block;
}

void BestFitAllocator::RemoveAvailable(Block& block) {
    (block.prevAvailable ? block.prevAvailable->nextAvailable : m_FirstAvailableBlock) = block.nextAvailable;
    if (block.nextAvailable) {
        block.nextAvailable->prevAvailable = block.prevAvailable;
    }
    block.prevAvailable = nullptr;
    block.nextAvailable = nullptr;
}

} // namespace KW
