#pragma once
// Seedable uniform random numbers. Both ends are included: Range(0.0f, 1.0f)
// can return 1, Range(1, 3) can return 3. The generator and the mapping are
// our own, so a seed gives the same numbers on every machine. The generator
// is the current runtime's (engine/core/Runtime.h).
#include <cstdint>

namespace engine {

// splitmix64 to spread the seed, xoshiro256** to generate.
class RandomGenerator {
public:
    void Seed(std::uint64_t seed);
    std::uint64_t Next();

private:
    std::uint64_t _s[4] = {};
};

class Random {
public:
    static void Seed(std::uint64_t seed);
    static float Range(float a, float b);
    static int Range(int a, int b);
    // An index from 0 to count - 1.
    static int Index(int count) { return Range(0, count - 1); }
    static std::uint64_t NextBits();
};

}  // namespace engine
