// The modal overlay that blocks the scene under a panel. Stand-in: keeps whether it blocks.
#pragma once

namespace TamselPuzzle {

class ModalOverlay {
  public:
    static void EnableBlocking() { Blocking = true; }
    static void DisableBlocking() { Blocking = false; }
    // Stand-in state the callers can observe.
    static inline bool Blocking = false;
};

}  // namespace TamselPuzzle
