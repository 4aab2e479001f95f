// The four speed steps of a run.
#include "levels/TimeScaleManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace TamselPuzzle {

void TimeScaleManager::SetScaleIndex(int index) {
    if (index < 0 || index >= static_cast<int>(timeScaleValues.size()))
        throw std::out_of_range("TimeScaleManager.SetScaleIndex: index " + std::to_string(index) +
                                " outside 0..3");
    TimeIndex = index;
    engine::Time::timeScale = timeScaleValues[index];
    if (OnScaleChanged) OnScaleChanged();
}

}  // namespace TamselPuzzle
