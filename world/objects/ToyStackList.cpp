// The goal list of a run.
#include "world/objects/ToyStackList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TamselPuzzle {

// Counts finished stacks against targets in three parallel vectors that share one index. Fill
// gives all three the same length, so a single check against Count() covers every indexed access;
// AddFinish and Reset then touch only the finished counts.
void ToyStackList::Fill(std::span<const ToyCodeStack> stackList, std::span<const int> goalNumberList) {
    if (goalNumberList.size() < stackList.size())
        throw std::invalid_argument("ToyStackList.Fill: " + std::to_string(stackList.size()) +
                                    " stacks but " + std::to_string(goalNumberList.size()) + " targets");
    _list.assign(stackList.begin(), stackList.end());
    // Surplus targets are dropped: two stacks with targets 3, 1, 5 keep 3 and 1. The length check
    // above keeps this range inside the span.
    _goalNumber.assign(goalNumberList.begin(), goalNumberList.begin() + stackList.size());
    _finishNumber.assign(stackList.size(), 0);
}

void ToyStackList::_checkIndex(int i, const char* what) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range(std::string("ToyStackList.") + what + ": goal " + std::to_string(i) +
                                " outside a list of " + std::to_string(Count()));
}

const ToyCodeStack& ToyStackList::GetGoalStack(int i) const {
    _checkIndex(i, "GetGoalStack");
    return _list[i];
}

int ToyStackList::GetGoalNumber(int i) const {
    _checkIndex(i, "GetGoalNumber");
    return _goalNumber[i];
}

int ToyStackList::GetFinishNumber(int i) const {
    _checkIndex(i, "GetFinishNumber");
    return _finishNumber[i];
}

void ToyStackList::AddFinish(int i) {
    _checkIndex(i, "AddFinish");
    // The count isn't capped at the target; Finished compares with less-than, so going past it
    // still counts as reached.
    ++_finishNumber[i];
}

void ToyStackList::Reset() {
    std::fill(_finishNumber.begin(), _finishNumber.end(), 0);
}

bool ToyStackList::Finished() const {
    for (std::size_t i = 0; i < _goalNumber.size(); ++i)
        if (_finishNumber[i] < _goalNumber[i]) return false;
    return true;
}

}  // namespace TamselPuzzle
