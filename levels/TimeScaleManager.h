// The four speed steps of a run. Stand-in: the step and the engine's time scale; the clock icon comes later.
#pragma once

#include <array>

namespace TamselPuzzle {

class TimeScaleManager {
  public:
    static constexpr std::array<float, 4> timeScaleValues{0.5f, 1.f, 3.f, 10.f};
    static inline int TimeIndex = 1;

    // Throws std::out_of_range for an index outside 0..3.
    static void SetScaleIndex(int index);
};

}  // namespace TamselPuzzle
