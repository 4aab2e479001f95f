// The desktop interaction. Stand-in: the pointer statics the world reads; the state machine comes later.
#pragma once

namespace TamselPuzzle {

class MouseUX {
  public:
    // Frame number of the most recent left button press; 0 until the first press.
    static inline int LeftClickFrame = 0;
};

}  // namespace TamselPuzzle
