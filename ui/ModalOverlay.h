// The modal overlay that blocks the scene under a panel. Stand-in: keeps whether it blocks.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class ModalOverlay {
  public:
    static void EnableBlocking() {
        Blocking = true;
        engine::Log::Debug("ModalOverlay.EnableBlocking");
    }
    static void DisableBlocking() {
        Blocking = false;
        engine::Log::Debug("ModalOverlay.DisableBlocking");
    }
    // Stand-in state the callers can observe.
    static inline bool Blocking = false;
};

}  // namespace TamselPuzzle
