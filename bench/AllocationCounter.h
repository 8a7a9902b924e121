#pragma once
// Counts the heap allocations made while a counter is alive. The benchmark
// binary replaces the global operator new and delete (AllocationCounter.cpp);
// only allocations made while at least one counter is alive are counted.
#include <cstdint>

namespace bench {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made.
    std::uint64_t Count() const;

private:
    std::uint64_t _start;
};

}  // namespace bench
