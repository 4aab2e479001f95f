// The display settings the game asks for: frame rate, vertical sync, resolution and full screen.
//
//   engine::Display::SetResolution(1920, 1080, engine::Display::fullScreen);
//   engine::Display::targetFrameRate = 60;          // -1: the platform's default rate
//
// The window backend applies a change on the next frame (Window::ApplyDisplaySettings) and reports what
// the display offers (`vSyncAvailable`, `refreshRate`); headless the virtual screen takes the resolution
// at once, and the rest is only kept. The real-time loop paces frames from these (FramePacer).
#pragma once

#include <vector>

namespace engine {

// One display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when unknown
};

class Display {
  public:
    static constexpr int kPlatformDefaultFrameRate = -1;

    static inline int targetFrameRate = kPlatformDefaultFrameRate;
    static inline int vSyncCount = 1;  // 0: off
    static inline bool fullScreen = false;
    // The screen size asked for last (0: none yet); with a window, the windowed size.
    static inline int width = 0;
    static inline int height = 0;

    // Filled by the window backend: whether the swap interval asked for took effect, and the refresh
    // rate of the display the window is on (0: unknown).
    static inline bool vSyncAvailable = false;
    static inline int refreshRate = 0;
    // Set while a window applies these settings (the screen size then follows the window).
    static inline bool windowBackend = false;

    // The display modes the screen reports, in its order; the window backend fills it from the
    // display, tests set it. When nothing was reported: the current screen size alone.
    static inline std::vector<Resolution> reportedResolutions;
    static std::vector<Resolution> resolutions();

    // Pointing devices the window backend found at start-up: touch screens, and anything else that
    // points (mice, touch pads). Headless: none of either.
    static inline int touchScreens = 0;
    static inline int otherPointers = 0;
    static bool OnlyTouchScreens() { return touchScreens > 0 && otherPointers == 0; }

    // Sets the screen size and the full-screen state together.
    static void SetResolution(int width, int height, bool fullScreen);

    // Back to the start-up values (tests).
    static void Reset();
};

}  // namespace engine
