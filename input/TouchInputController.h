// The touch camera's input side: marks a finger that went down on a locked area (a tool button), so the
// touch camera leaves that finger alone until it lifts.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TouchInputController : public engine::Component {
  public:
    // Set by a press on a locked area; the touch camera takes it for the finger that began this frame.
    bool inputOnLockedArea = false;
    // A UI element took the pointer-down (the touch camera then ignores that finger).
    void OnPointerDownUI() { inputOnLockedArea = true; }
};

}  // namespace TamselPuzzle
