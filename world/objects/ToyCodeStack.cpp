// A toy: a stack of toy blocks.
#include "world/objects/ToyCodeStack.h"

#include <stdexcept>
#include <string>

namespace TamselPuzzle {

// Keeps the blocks in one vector ordered from the bottom up. The indexed calls share one bounds
// check that runs before the vector is touched, so a bad index throws with the stack unchanged and
// the caller's method name in the message. Blocks handed in by reference are stored as clones.
void ToyCodeStack::_checkIndex(int index, const char* what) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range(std::string("ToyCodeStack.") + what + ": index " + std::to_string(index) +
                                " outside a stack of " + std::to_string(Count()));
}

ToyCode& ToyCodeStack::GetCode(int index) {
    _checkIndex(index, "GetCode");
    return CodeList[index];
}

const ToyCode& ToyCodeStack::GetCode(int index) const {
    _checkIndex(index, "GetCode");
    return CodeList[index];
}

ToyCode& ToyCodeStack::Add(ToySourceType type) {
    return CodeList.emplace_back(type);
}

void ToyCodeStack::Add(const ToyCode& newCode) {
    CodeList.push_back(newCode.Clone());
}

ToyCode& ToyCodeStack::Insert(int index, ToySourceType type) {
    // Inserting at Count() puts the block on top.
    if (index != Count()) _checkIndex(index, "Insert");
    // With two blocks, index 2 equals end() and appends, while -1 or 3 has already thrown.
    return *CodeList.emplace(CodeList.begin() + index, type);
}

void ToyCodeStack::Remove(int index) {
    _checkIndex(index, "Remove");
    CodeList.erase(CodeList.begin() + index);
}

void ToyCodeStack::SetCode(int index, const ToyCode& code) {
    _checkIndex(index, "SetCode");
    CodeList[index] = code.Clone();
}

bool ToyCodeStack::Equal(const ToyCodeStack& codeStack2) const {
    // Equal counts keep the index valid in both lists; two empty stacks are equal.
    if (Count() != codeStack2.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (!CodeList[i].Equal(codeStack2.CodeList[i])) return false;
    return true;
}

}  // namespace TamselPuzzle
