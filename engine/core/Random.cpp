/*
 * Draws numbers from the generator state held by the current runtime. Each draw advances that one
 * state, so adding or reordering calls changes what later callers get from the same seed.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomGenerator& TheGenerator() { return Runtime::Current("engine::Random").random; }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // The four inputs differ and the mixing is one-to-one, so at most one word is zero. An
    // all-zero state would make Next return 0 forever.
    for (auto& word : _s) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

std::uint64_t RandomGenerator::Next() {
    const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

void Random::Seed(std::uint64_t seed) { TheGenerator().Seed(seed); }

std::uint64_t Random::NextBits() { return TheGenerator().Next(); }

float Random::Range(float a, float b) {
    // 24 random bits over [0, 2^24 - 1] mapped onto [0, 1] inclusive.
    const double unit = static_cast<double>(NextBits() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

int Random::Range(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened to 64 bits first, since b - a can overflow an int. Range(1, 3) has a span of 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits;
    do {
        bits = NextBits();
    } while (bits >= limit);
    // The remainder is the offset from a: in Range(1, 3), remainders 0, 1 and 2 give 1, 2 and 3.
    return static_cast<int>(a + static_cast<std::int64_t>(bits % span));
}

}  // namespace engine
