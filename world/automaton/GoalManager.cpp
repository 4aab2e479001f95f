// The designed goals of the map.
#include "world/automaton/GoalManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "ui/ToyMakerManager.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

namespace {

// Keeps the designed goals in two parallel static arrays, so one index names both a slot's stack
// and its target. Resets and toy maker edits write the arrays first and then pass through
// UpdateAllGoal, which puts free slots back to the default stack and refills the running
// automaton's goal list.
ToyCodeStack defaultStack() {
    ToyCodeStack stack;
    stack.Add(ToySourceType::Pyramid);
    return stack;
}

}  // namespace

// A fresh process already holds the goals of a fresh map.
std::array<int, GoalManager::SlotCount> GoalManager::TargetNumber{1, 0, 0, 0, 0};
std::array<ToyCodeStack, GoalManager::SlotCount> GoalManager::_stacks{
    defaultStack(), defaultStack(), defaultStack(), defaultStack(), defaultStack()};

void GoalManager::Awake() {
    Inst = this;
    _reset();
}

// Awake resets only the arrays; the goal list is first filled here. Slot changes made between
// Awake and Start are lost to this second reset.
void GoalManager::Start() {
    _reset();
    UpdateAllGoal();
}

void GoalManager::OnDestroy() {
    // If a newer component has already taken Inst in its Awake, destroying the older one must not
    // clear it.
    if (Inst == this) Inst = nullptr;
}

void GoalManager::_reset() {
    for (auto& stack : _stacks) stack = defaultStack();
    TargetNumber.fill(0);
    TargetNumber[0] = 1;
}

void GoalManager::ResetGoal() {
    _reset();
    UpdateAllGoal();
}

void GoalManager::UpdateAllGoal() {
    // A target of 0 discards the slot's design: an edit that stores a stack with CurrentNumber 0
    // ends with the plain pyramid again.
    for (int i = 0; i < SlotCount; ++i)
        if (TargetNumber[i] == 0) _stacks[i] = defaultStack();
    // The slots stay the designed goals; a scene without a run has no list to refresh.
    if (AutomatonSystem::Inst) AutomatonSystem::Inst->GoalList.Fill(_stacks, TargetNumber);
}

void GoalManager::_checkSlot(int index, const char* what) {
    if (index < 0 || index >= SlotCount)
        throw std::out_of_range(std::string("GoalManager.") + what + ": slot " + std::to_string(index) +
                                " outside 0.." + std::to_string(SlotCount - 1));
}

ToyCodeStack& GoalManager::GetStack(int index) {
    _checkSlot(index, "GetStack");
    return _stacks[index];
}

int GoalManager::GetGoalCount() {
    int count = 0;
    for (int target : TargetNumber)
        if (target != 0) ++count;
    return count;
}

void GoalManager::_warnExtraGoals(std::size_t storedCount) {
    engine::Log::Warning(engine::Str("[GoalManager] stored goal list has ", storedCount,
                                     " entries; only the first ", SlotCount, " are used"));
}

void GoalManager::EditFromToyMaker() {
    // Checked before either array is written, so a bad id throws with the slots unchanged.
    _checkSlot(ToyMakerManager::CurrentEditId, "EditFromToyMaker");
    _stacks[ToyMakerManager::CurrentEditId] = ToyMakerManager::CodeStack.Clone();
    TargetNumber[ToyMakerManager::CurrentEditId] = ToyMakerManager::CurrentNumber;
    UpdateAllGoal();
}

}  // namespace TamselPuzzle
