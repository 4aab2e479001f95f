// The story level finish panel. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class LevelFinishPanel : public GeneralViewPanel<LevelFinishPanel> {
  public:
    static constexpr const char* kViewName = "StoryLevelFinishPanel";
};

}  // namespace TamselPuzzle
