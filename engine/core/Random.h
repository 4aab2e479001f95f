// The engine's one seedable random source, so runs and tests are deterministic.
//
//   engine::Random::Seed(42);
//   int i = engine::Random::Range(0, 4);        // 0..3
//   float f = engine::Random::Range(0.f, 1.f);  // [0, 1]
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    static void Seed(std::uint32_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine
