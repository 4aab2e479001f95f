// The producer's view: which toy shape it makes (0 prism, 1 pyramid).
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class Manufacture : public engine::Component {
  public:
    int ToyId = 0;
    // Takes the toy id and shows that shape.
    void UpdateBlockType(int toyId) { ToyId = toyId; }
};

}  // namespace TamselPuzzle
