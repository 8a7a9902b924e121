/*
 * Pins down how BlockRecycler reuses memory: freed blocks return by size class, requests above the
 * largest class go to the system, and a repeated workload stops needing new system memory. The
 * first tests compare addresses and the system allocation counter directly; the last drives the
 * recycler through a world whose objects run routines. Free is given the same size as the matching
 * Allocate.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

namespace {

using engine::BlockRecycler;

struct Small : engine::RecycledAllocation {
    // Virtual, so that deleting a Large through a Small pointer runs the right destructor and
    // frees the size of a Large.
    virtual ~Small() = default;
    std::int64_t a = 1;
};
struct Large : Small {
    unsigned char payload[200] = {};
};

TEST(BlockRecyclerTest, AFreedBlockIsHandedOutAgainOnlyForItsOwnSize) {
    if (!BlockRecycler::Recycles()) GTEST_SKIP() << "sanitizer builds give every block to the system";
    // Deleting through the base frees the derived object's size: the next
    // object of that size gets the block, one of the base's size does not.
    Small* derived = new Large();
    // Kept for comparing addresses only; it is not dereferenced after the delete.
    void* const where = derived;
    delete derived;
    auto base = std::make_unique<Small>();
    EXPECT_NE(static_cast<void*>(base.get()), where);
    auto again = std::make_unique<Large>();
    EXPECT_EQ(static_cast<void*>(again.get()), where);

    // Sizes that round up to the same 16 bytes share blocks.
    void* block = BlockRecycler::Allocate(33);
    BlockRecycler::Free(block, 33);
    void* same = BlockRecycler::Allocate(48);
    EXPECT_EQ(same, block);
    BlockRecycler::Free(same, 48);
    for (std::size_t offset = 0; offset < 8; ++offset) {
        // Sizes 8, 32, 56 and so on up to 176, alternating between odd and even multiples of 8.
        void* aligned = BlockRecycler::Allocate(8 + offset * 24);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % alignof(std::max_align_t), 0u);
        BlockRecycler::Free(aligned, 8 + offset * 24);
    }
}

TEST(BlockRecyclerTest, BlocksLargerThanTheLargestClassGoToTheSystem) {
    const std::uint64_t before = BlockRecycler::SystemAllocations();
    void* big = BlockRecycler::Allocate(BlockRecycler::kLargest + 1);
    EXPECT_EQ(BlockRecycler::SystemAllocations(), before + 1);
    BlockRecycler::Free(big, BlockRecycler::kLargest + 1);
    // A second system request shows that the freed block was not kept.
    void* bigAgain = BlockRecycler::Allocate(BlockRecycler::kLargest + 1);
    EXPECT_EQ(BlockRecycler::SystemAllocations(), before + 2);
    BlockRecycler::Free(bigAgain, BlockRecycler::kLargest + 1);
}

// Holds a reference across the wait, so the counter must outlive the routine; Mover passes its own
// member.
engine::Routine Wait(int& steps) {
    ++steps;
    co_await engine::WaitForNextFrame{};
    ++steps;
}

class Mover : public engine::Component {
public:
    int steps = 0;
    void Go() { StartRoutine(Wait(steps)); }
};

TEST(BlockRecyclerTest, AShopThatMakesAndDestroysTheSameObjectsStopsAskingTheSystem) {
    if (!BlockRecycler::Recycles()) GTEST_SKIP() << "sanitizer builds give every block to the system";
    engine::World world;
    const auto wave = [&world] {
        std::vector<engine::SceneObject*> made;
        for (int i = 0; i < 40; ++i) {
            engine::SceneObject* object = world.CreateObject("Client");
            engine::SceneObject* child = world.CreateObject("Body", object);
            child->AddComponent<Mover>()->Go();
            made.push_back(object);
        }
        world.Step(1.0f / 60.0f);
        for (engine::SceneObject* object : made) world.Destroy(object);
        world.Step(1.0f / 60.0f);
    };
    wave();
    wave();
    // Two waves fill the recycler before the count is read; five more must then leave it
    // unchanged.
    const std::uint64_t settled = BlockRecycler::SystemAllocations();
    for (int i = 0; i < 5; ++i) wave();
    EXPECT_EQ(BlockRecycler::SystemAllocations(), settled);
}

}  // namespace
