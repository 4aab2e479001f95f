// The editor's finish panel. Stand-in: shows and hides its view; the panel comes with the game UI.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class GoalFinishPanel {
  public:
    static constexpr const char* kViewName = "Finish Panel";

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }
};

}  // namespace TamselPuzzle
