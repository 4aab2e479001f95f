// The goal list view (stand-in).
#include "ui/ToyGoalListUi.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "world/automaton/GoalManager.h"

namespace TamselPuzzle {

void ToyGoalListUi::UpdateDisplayWithGoalManager() {
    if (!_inst) return;
    for (int i = 0; i < PanelCount; ++i) {
        _inst->shownTarget[i] = GoalManager::TargetNumber[i];
        _inst->shownPanel[i] = GoalManager::TargetNumber[i] != 0;
    }
}

void ToyGoalListUi::SetCurrentNumber(int index, int num) {
    if (index < 0 || index >= PanelCount)
        throw std::out_of_range("ToyGoalListUi.SetCurrentNumber: goal " + std::to_string(index) +
                                " outside 0..4");
    if (_inst) _inst->currentNumber[index] = num;
}

void ToyGoalListUi::ResetGoalNumber() {
    if (!_inst) {
        engine::Log::Info("ResetGoalNumber -> _inst not inited");
        return;
    }
    _inst->currentNumber.fill(0);
}

void ToyGoalListUi::SetRunningModeOn() {
    if (_inst) _inst->runningMode = true;
}

void ToyGoalListUi::SetRunningModeOff() {
    if (_inst) _inst->runningMode = false;
}

}  // namespace TamselPuzzle
