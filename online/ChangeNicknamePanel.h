// The "Change Nickname Panel" view. Stand-in: shows and hides the registered view; the panel comes with the
// online services.
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class ChangeNicknamePanel {
  public:
    static constexpr const char* kViewName = "Change Nickname Panel";

    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
};

}  // namespace TamselPuzzle
