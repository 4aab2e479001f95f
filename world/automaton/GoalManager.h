// The designed goals of the map: five fixed slots, each a toy stack with a target count (0 = free).
//
// All state is static and outlives the component; the component only resets it at creation and at
// its start. Every change to the slots ends with UpdateAllGoal, which hands the five slots to the
// automaton's goal list. Slot indices outside 0..4 throw std::out_of_range.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "engine/core/Component.h"
#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class GoalManager : public engine::Component {
  public:
    static constexpr int SlotCount = 5;

    static inline GoalManager* Inst = nullptr;
    // Target count per slot; the goal list view reads and writes it directly.
    static std::array<int, SlotCount> TargetNumber;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to one goal (a plain pyramid, target 1), then UpdateAllGoal.
    static void ResetGoal();
    // Free slots get the default stack (one plain pyramid); then the automaton's goal list is refilled.
    static void UpdateAllGoal();
    // The slot's own stack.
    static ToyCodeStack& GetStack(int index);
    // Slots whose target is not 0.
    static int GetGoalCount();

    // Fills the slots from stored goals (records with StackList of stored codes and Number), in order;
    // slots beyond the list keep what they held. Only the first five entries are used.
    template <typename StackRecords>
    static void LoadGoalData(const StackRecords& dataList);

    // Takes the toy maker's result into its slot: ToyMakerManager's CurrentEditId, CodeStack and
    // CurrentNumber.
    static void EditFromToyMaker();

  private:
    static void _reset();
    static void _checkSlot(int index, const char* what);
    static void _warnExtraGoals(std::size_t storedCount);

    static std::array<ToyCodeStack, SlotCount> _stacks;
};

template <typename StackRecords>
void GoalManager::LoadGoalData(const StackRecords& dataList) {
    if (std::size(dataList) > static_cast<std::size_t>(SlotCount)) _warnExtraGoals(std::size(dataList));
    int i = 0;
    for (const auto& data : dataList) {
        if (i == SlotCount) break;
        TargetNumber[i] = data.Number;
        ToyCodeStack& stack = _stacks[i];
        stack.Clear();
        for (const auto& stored : data.StackList) {
            ToyCode& code = stack.Add(stored.SourceType != 0 ? ToySourceType::Pyramid : ToySourceType::Prism);
            code.Color = stored.Color;
            code.Cut = stored.Cut;
            code.Polished = stored.Polished;
            code.Subtract2 = stored.Subtract2;
            code.Subtract1 = stored.Subtract1;
            code.FullScaled = stored.FullScaled;
            code.HeightScaled = stored.HeightScaled;
        }
        ++i;
    }
    UpdateAllGoal();
}

}  // namespace TamselPuzzle
