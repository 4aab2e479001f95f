// The story level panel of the game scene. Stand-in: its view; the panel comes with the game UI.
#pragma once

#include "engine/ui/Views.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {

class StoryLevelInfoPanel {
  public:
    static constexpr const char* kViewName = "Story Level Panel";

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    // Releases the overlay, then hides the panel.
    static bool HideView(bool instant) {
        ModalOverlay::DisableBlocking();
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }
};

}  // namespace TamselPuzzle
