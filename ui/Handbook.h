// The handbook. Stand-in: shows and hides its view and logs the red-dot refresh; the pages come with
// the game UI.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class Handbook {
  public:
    static constexpr const char* kViewName = "Handbook";

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }

    static void UpdateRedDot() { engine::Log::Debug("Handbook.UpdateRedDot"); }
};

}  // namespace TamselPuzzle
