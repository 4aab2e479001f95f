// The touch interaction. Stand-in: the touch camera steps of the scene flow; the touch interaction comes
// with the camera and input subsystem.
#pragma once

namespace TamselPuzzle {

class TouchUX {
  public:
    // Enables the touch camera after a second; nothing without the touch interaction.
    static void DelayEnableTouchCamera() { ++DelayEnableCount; }
    // Zoom, tilt and boundaries back to their start; nothing without the touch interaction.
    static void ResetCamera() { ++ResetCameraCount; }
    static void DisableTouchCamera() { ++DisableCount; }

    // Calls so far (stand-in; tests read them).
    static inline int DelayEnableCount = 0;
    static inline int ResetCameraCount = 0;
    static inline int DisableCount = 0;
};

}  // namespace TamselPuzzle
