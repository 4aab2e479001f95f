// The touch track drawer. Stand-in: logs a forced exit; drawing comes with the editor subsystem.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class TouchTrackDrawer {
  public:
    static void ForceExit() { engine::Log::Debug("TouchTrackDrawer.ForceExit"); }
};

}  // namespace TamselPuzzle
