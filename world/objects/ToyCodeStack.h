// A toy: a stack of toy blocks, index 0 the bottom. The stack owns its codes.
//
// Every index is checked: an index outside the list throws std::out_of_range (a caller's fault).
// References returned by GetCode, Add and Insert stay valid until the stack next changes its size.
#pragma once

#include <vector>

#include "world/objects/ToyCode.h"

namespace TamselPuzzle {

class ToyCodeStack {
  public:
    std::vector<ToyCode> CodeList;

    int Count() const { return static_cast<int>(CodeList.size()); }
    // The stored code itself.
    ToyCode& GetCode(int index);
    const ToyCode& GetCode(int index) const;

    // Appends a new code of that type on top and returns it for changes in place.
    ToyCode& Add(ToySourceType type);
    // Appends a copy on top.
    void Add(const ToyCode& newCode);
    // Inserts a new code at index (0 = bottom, Count() = top) and returns it.
    ToyCode& Insert(int index, ToySourceType type);
    void Remove(int index);
    void Clear() { CodeList.clear(); }
    // Stores a copy at index.
    void SetCode(int index, const ToyCode& code);

    // Same count and the codes Equal pairwise from the bottom.
    bool Equal(const ToyCodeStack& codeStack2) const;
    ToyCodeStack Clone() const { return *this; }

  private:
    void _checkIndex(int index, const char* what) const;
};

}  // namespace TamselPuzzle
