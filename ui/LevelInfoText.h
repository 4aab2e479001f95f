// The level info caption. Stand-in: logs the refresh; the captions come with the game UI.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class LevelInfoText {
  public:
    static void UpdateText() { engine::Log::Debug("LevelInfoText.UpdateText"); }
};

}  // namespace TamselPuzzle
