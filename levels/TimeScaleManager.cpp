// The four speed steps of a run (stand-in).
#include "levels/TimeScaleManager.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace TamselPuzzle {

void TimeScaleManager::SetScaleIndex(int index) {
    if (index < 0 || index >= static_cast<int>(timeScaleValues.size()))
        throw std::out_of_range("TimeScaleManager.SetScaleIndex: index");
    TimeIndex = index;
    engine::Time::timeScale = timeScaleValues[index];
}

}  // namespace TamselPuzzle
