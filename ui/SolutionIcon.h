// The world-space mark of an object in the solution. Facing the camera comes with the window issue.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class SolutionIcon : public engine::Component {
  public:
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool state);
    bool IsShown() const;
};

}  // namespace TamselPuzzle
