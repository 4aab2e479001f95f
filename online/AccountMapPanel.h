// The "Cloud Map Manage Panel" view. Stand-in: shows and hides the registered view; the panel comes with the
// online services.
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class AccountMapPanel {
  public:
    static constexpr const char* kViewName = "Cloud Map Manage Panel";

    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
};

}  // namespace TamselPuzzle
