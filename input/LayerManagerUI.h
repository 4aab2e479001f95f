// The layer lock panel. Stand-in: shows and hides its view; the locks come with the input subsystem.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class LayerManagerUI {
  public:
    static constexpr const char* kViewName = "Layer Manager Panel";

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
