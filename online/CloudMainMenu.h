// The "Cloud Main Menu" view. Stand-in: shows and hides the registered view; the panel comes with the online
// services.
#pragma once

#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class CloudMainMenu : public GeneralViewPanel<CloudMainMenu> {
  public:
    static constexpr const char* kViewName = "Cloud Main Menu";
};

}  // namespace TamselPuzzle
