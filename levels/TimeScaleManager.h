// The four speed steps of a run.
#pragma once

#include <array>
#include <functional>

namespace TamselPuzzle {

class TimeScaleManager {
  public:
    static constexpr std::array<float, 4> timeScaleValues{0.5f, 1.f, 3.f, 10.f};
    static inline int TimeIndex = 1;

    // The run panel's clock icon refresh; set by the panel while it exists.
    static inline std::function<void()> OnScaleChanged;

    // Step and engine time scale. Throws std::out_of_range for an index outside 0..3.
    static void SetScaleIndex(int index);
    // The clock button's step: 0 -> 1 -> 2 -> 3 -> 0.
    static int NextIndex(int index) { return (index + 1) % static_cast<int>(timeScaleValues.size()); }
};

}  // namespace TamselPuzzle
