// The touch UI's own views: the mark bar, the panels of the placing, track and mark modes, the touch
// context (its block panel; the other kinds open their pop-up beside it) and the camera panel with its
// toggle.
#pragma once

#include "editor/ContextType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TouchUX;

class TouchPanels {
  public:
    static constexpr const char* BlockContextPanel = "Touch Block Context";
    static void Build(engine::GameObject* canvas, TouchUX& ux);
    // The touch context's block panel is shown for a block only.
    static void ActivateContextPanel(ContextType type);
};

}  // namespace TamselPuzzle
