// Frame timing. The frame loop sets these at the start of every frame; game code only reads them
// (and sets `timeScale`). Game time is scaled, unscaled time follows the frame time as given.
#pragma once

namespace engine {

class Time {
  public:
    static inline float deltaTime = 0.f;          // scaled frame time
    static inline float unscaledDeltaTime = 0.f;  // frame time as given to the frame loop
    static inline float time = 0.f;               // scaled game time since the engine started
    static inline float unscaledTime = 0.f;
    static inline float timeScale = 1.f;
    static inline int frameCount = 0;  // frames started so far; the first frame is 1

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0.f;
        timeScale = 1.f;
        frameCount = 0;
    }
};

// The virtual or real screen in pixels; y counts from the bottom.
class Screen {
  public:
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 96.f;
};

}  // namespace engine
