// The editor's main menu. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class MainMenuPanel : public GeneralViewPanel<MainMenuPanel> {
  public:
    static constexpr const char* kViewName = "Main Menu Panel";
};

}  // namespace TamselPuzzle
