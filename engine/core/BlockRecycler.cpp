/*
 * Serves small blocks from free lists, one per 16-byte size class, and carves new ones from 64 KB
 * chunks when a list is empty. Free pushes a block onto its class's list and Allocate pops the
 * latest one. The lists and the chunk are unlocked globals, so calls must not overlap.
 */
#include "engine/core/BlockRecycler.h"

#include <array>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

// The link is written into the freed block's own first bytes, so a free list needs no extra
// memory.
struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kClasses = BlockRecycler::kLargest / BlockRecycler::kGranule;
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// Plain data, so that it needs no construction and outlives every object that
// frees a block during the process's exit.
std::array<FreeBlock*, kClasses> g_free{};
char* g_chunk = nullptr;
std::size_t g_chunkLeft = 0;
std::uint64_t g_systemAllocations = 0;

// Sizes 1 to 16 give class 0, 17 gives 1 and 2048 gives 127; zero is handled apart because size -
// 1 would wrap.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / BlockRecycler::kGranule; }

void* FromSystem(std::size_t size) {
    ++g_systemAllocations;
    return ::operator new(size);
}

void* Carve(std::size_t bytes) {
    if (g_chunkLeft < bytes) {
        // What is left of the old chunk is given to the lists it fits.
        while (g_chunkLeft >= BlockRecycler::kGranule) {
            const std::size_t rest = g_chunkLeft - g_chunkLeft % BlockRecycler::kGranule;
            const std::size_t c = ClassOf(rest < BlockRecycler::kLargest ? rest : BlockRecycler::kLargest);
            const std::size_t size = (c + 1) * BlockRecycler::kGranule;
            auto* block = reinterpret_cast<FreeBlock*>(g_chunk);
            block->next = g_free[c];
            g_free[c] = block;
            g_chunk += size;
            g_chunkLeft -= size;
        }
        // By now g_chunkLeft is 0, so if this throws, the old chunk's tail is not handed out
        // twice.
        g_chunk = static_cast<char*>(FromSystem(kChunkBytes));
        g_chunkLeft = kChunkBytes;
    }
    void* block = g_chunk;
    g_chunk += bytes;
    g_chunkLeft -= bytes;
    return block;
}

}  // namespace

void* BlockRecycler::Allocate(std::size_t size) {
    if (!kRecycle || size > kLargest) return FromSystem(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* block = g_free[c]) {
        g_free[c] = block->next;
        return block;
    }
    // The whole class size is carved, 48 bytes for a request of 40, so the block fits any later
    // request of its class.
    return Carve((c + 1) * kGranule);
}

void BlockRecycler::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kRecycle || size > kLargest) {
        ::operator delete(block);
        return;
    }
    // The size must fall in the class it was allocated with, or a later Allocate could return a
    // block that is too short.
    const std::size_t c = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = g_free[c];
    g_free[c] = freed;
}

std::uint64_t BlockRecycler::SystemAllocations() { return g_systemAllocations; }

bool BlockRecycler::Recycles() { return kRecycle; }

}  // namespace engine
