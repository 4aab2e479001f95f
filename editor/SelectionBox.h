// Box selection. Stand-in: nothing without the selection, which the editor builds.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class SelectionBox {
  public:
    static void ExitSelection() { engine::Log::Debug("SelectionBox.ExitSelection"); }
    static void OnMoving() { engine::Log::Debug("SelectionBox.OnMoving"); }
};

}  // namespace TamselPuzzle
