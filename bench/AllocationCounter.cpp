/*
 * Builds the global operator new and delete on malloc and free, with a count on the allocating
 * side. All counters share one running total that is not reset: each notes the total at its start
 * and Count() subtracts it, so counters can overlap.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// One thread: the game and its benchmarks run on the main thread only.
int g_counters = 0;
std::uint64_t g_allocations = 0;

void* Allocate(std::size_t size) {
    if (g_counters > 0) ++g_allocations;
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (g_counters > 0) ++g_allocations;
    const auto alignment = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 become
    // (100 + 63) / 64 * 64 = 128. A size of 0 stays 0 and is replaced by one whole alignment
    // below.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

AllocationCounter::AllocationCounter() : _start(g_allocations) { ++g_counters; }
AllocationCounter::~AllocationCounter() { --g_counters; }
std::uint64_t AllocationCounter::Count() const { return g_allocations - _start; }

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Callers of the nothrow form expect null, and an exception leaving a noexcept function would end
// the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }

// free releases blocks from malloc and from aligned_alloc alike, so all the forms of delete can
// share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
