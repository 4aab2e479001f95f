// The control hint under the map. Stand-in: logs the tool it was told about; the hint comes with the game
// UI.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "world/objects/ToolType.h"

namespace TamselPuzzle {

class ControlHint {
  public:
    static void OnMouseToolChanged(ToolType tool) {
        engine::Log::Debug("ControlHint.OnMouseToolChanged(" + std::to_string(static_cast<int>(tool)) + ")");
    }
};

}  // namespace TamselPuzzle
