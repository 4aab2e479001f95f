// The touch tool panel's side of the touch camera: every tool button gets a TouchUIHelper, so a press
// on a tool never moves the camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class TouchToolPanel : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> toolButtons;

    // The component on the touch "Tool Panel" view, listing its tool buttons; the view's holder keeps
    // the screen margin. Null when the scene has no touch tool panel.
    static TouchToolPanel* Attach();

    // A TouchUIHelper on each of toolButtons (once).
    void AddHelpers();
};

}  // namespace TamselPuzzle
