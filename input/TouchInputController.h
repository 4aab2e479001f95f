// The touch camera's input side: marks a finger that went down on a locked area (a tool button), so the
// touch camera leaves that finger alone until it lifts.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace TamselPuzzle {

class TouchInputController : public engine::Component {
  public:
    // Set by a press on a locked area; the touch camera takes it for a finger that begins in the same
    // frame and drops it at the end of its frame, so it never holds back a later finger.
    bool inputOnLockedArea = false;
    // A UI element took the pointer-down (the touch camera then ignores that finger).
    void OnPointerDownUI(const engine::PointerEventData&) { inputOnLockedArea = true; }
};

}  // namespace TamselPuzzle
