// The free play main menu. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class FreeModeMainMenu : public GeneralViewPanel<FreeModeMainMenu> {
  public:
    static constexpr const char* kViewName = "Free Mode Main Menu";
};

}  // namespace TamselPuzzle
