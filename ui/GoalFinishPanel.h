// The editor's finish panel. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class GoalFinishPanel : public GeneralViewPanel<GoalFinishPanel> {
  public:
    static constexpr const char* kViewName = "Finish Panel";
};

}  // namespace TamselPuzzle
