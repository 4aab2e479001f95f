// The goal list of a run: goal stacks with their target and finished counts, in parallel lists.
//
// Every index is checked: an index outside the list throws std::out_of_range.
#pragma once

#include <span>
#include <vector>

#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class ToyStackList {
  public:
    // Replaces the goals: a copy of each stack, its target from the parallel list, finished 0.
    // Throws std::invalid_argument (changing nothing) when goalNumberList is shorter than stackList.
    void Fill(std::span<const ToyCodeStack> stackList, std::span<const int> goalNumberList);

    int Count() const { return static_cast<int>(_list.size()); }
    const ToyCodeStack& GetGoalStack(int i) const;
    int GetGoalNumber(int i) const;
    int GetFinishNumber(int i) const;
    void AddFinish(int i);

    // Every finished count back to 0.
    void Reset();
    bool IsEmptyList() const { return _goalNumber.empty(); }
    // Every finished count has reached its target; an empty list is finished.
    bool Finished() const;

  private:
    void _checkIndex(int i, const char* what) const;

    std::vector<ToyCodeStack> _list;
    std::vector<int> _goalNumber;
    std::vector<int> _finishNumber;
};

}  // namespace TamselPuzzle
