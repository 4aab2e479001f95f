// A drawn stack of toy block pictures, bottom first; it keeps its own copy of the stack it shows.
#pragma once

#include "engine/core/Component.h"
#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class ToyStack2D : public engine::Component {
  public:
    ToyCodeStack CodeStack;

    // Stores a clone, redraws and gives the drawn height (the sum of the pictures' heights).
    float SetToyStack(const ToyCodeStack& newStack);
};

}  // namespace TamselPuzzle
