// xorshift128+ style generator with a fixed, portable algorithm (std distributions differ between libraries).
#include "engine/core/Random.h"

namespace engine {
namespace {
// These two words are the whole state, shared by every caller: each draw moves the sequence on for
// the next one.
std::uint64_t g_s0 = 0x9E3779B97F4A7C15ull;
std::uint64_t g_s1 = 0xBF58476D1CE4E5B9ull;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Next() {
    std::uint64_t s1 = g_s0;
    const std::uint64_t s0 = g_s1;
    g_s0 = s0;
    s1 ^= s1 << 23;
    g_s1 = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return g_s1 + s0;
}
}  // namespace

// SplitMix maps different inputs to different outputs and x moves on between the calls, so the two
// words differ and cannot both be zero, a state Next would never leave.
void Random::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    g_s0 = SplitMix(x);
    g_s1 = SplitMix(x);
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(Next() >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span can exceed int. Range(-2, 3) has span 5, remainders 0 to
    // 4 and results -2 to 2.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    // A float holds 24 bits exactly; dividing by the largest such value makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
