// The "Cloud Main Menu" view. Stand-in: shows and hides the registered view; the panel comes with the online
// services.
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class CloudMainMenu {
  public:
    static constexpr const char* kViewName = "Cloud Main Menu";

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
};

}  // namespace TamselPuzzle
