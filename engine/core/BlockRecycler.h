#pragma once
// Memory for what a running game makes and frees all the time: scene objects,
// components, the anchors behind references, routine frames and the lists of
// a scene object. A freed block is kept by its size (rounded up to 16 bytes, up
// to 2 KB) and handed out again for the next block of that size, so a shop in
// its steady state stops asking the system for memory while every object is
// still made and destroyed as before. Larger blocks go to the system.
//
// One thread, like the frame loop. Kept blocks are never given back while the
// process runs (the peak of each size stays reserved). Builds with
// AddressSanitizer pass every block to the system, so that a use after free is
// still caught there.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

class BlockRecycler {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 2048;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks asked of the system since the start (for the benchmarks and tests).
    static std::uint64_t SystemAllocations();
    // False in sanitizer builds, where every block goes to the system.
    static bool Recycles();
};

// Class-level allocation through the recycler: `delete` on a base with a
// virtual destructor passes the size of the most derived class.
struct RecycledAllocation {
    static void* operator new(std::size_t size) { return BlockRecycler::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockRecycler::Free(block, size); }
    // Over-aligned classes keep the system's aligned allocation.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        // The unsized form: clang declares the sized ones only with -fsized-deallocation.
        ::operator delete(block, align);
    }
};

// A standard allocator over the recycler, for the containers of the objects above.
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(BlockRecycler::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { BlockRecycler::Free(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

// A list whose room comes from the recycler: for the per-object lists that
// every copy of a template gets (its field values).
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace engine
