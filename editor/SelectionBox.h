// Box selection. Stand-in: nothing without the selection, which the editor builds.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class SelectionBox {
  public:
    static void ExitSelection() { engine::Log::Debug("SelectionBox.ExitSelection"); }
    static void OnMoving() { engine::Log::Debug("SelectionBox.OnMoving"); }
    // The selection's rotate and remove buttons.
    static void RotateCw() { engine::Log::Debug("SelectionBox.RotateCw"); }
    static void RotateCcw() { engine::Log::Debug("SelectionBox.RotateCcw"); }
    static void RemoveSelected() { engine::Log::Debug("SelectionBox.RemoveSelected"); }
};

}  // namespace TamselPuzzle
