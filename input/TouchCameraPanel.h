// The touch camera panel. Stand-in: nothing without the panel.
#pragma once

namespace TamselPuzzle {

class TouchCameraPanel {
  public:
    // Hides the panel (for good unless `temporary`), which also enables the touch camera.
    static void Hide(bool temporary) {
        (void)temporary;
        ++HideCount;
    }
    // Calls so far (stand-in; tests read it).
    static inline int HideCount = 0;
};

}  // namespace TamselPuzzle
