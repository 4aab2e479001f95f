// The settings panel. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class SettingsPanel : public GeneralViewPanel<SettingsPanel> {
  public:
    static constexpr const char* kViewName = "Setting Panel";
};

}  // namespace TamselPuzzle
