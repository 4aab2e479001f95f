// A label that scrolls a text taller than its frame upwards, as MarqueeText does sideways.
#pragma once

#include "ui/MarqueeText.h"

namespace TamselPuzzle {

class MarqueeTextVertical : public MarqueeText {
  public:
    MarqueeTextVertical() {
        margin = 0.f;
        _axis = 1;
        _scrollDirection = 1;
    }
};

}  // namespace TamselPuzzle
