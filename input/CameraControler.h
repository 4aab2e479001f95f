// The camera rig. Stand-in: what the scene flow asks of it, kept for the callers; the rig comes with the
// camera and input subsystem.
#pragma once

#include "engine/core/Log.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class CameraControler {
  public:
    // Dolly to the map centre over `duration` seconds; nothing without the rig.
    static void AnimateToMapCenter(float duration) {
        ++AnimateToMapCenterCount;
        engine::Log::Debug(engine::Str("CameraControler.AnimateToMapCenter ", duration));
    }
    // Back to the start pose; nothing without the rig.
    static void ResetCamera() { ++ResetCount; }
    // Focuses an object over `focusTime` seconds; returns the time the focus takes (no rig: no move, 0).
    static float CameraFocusToObject(engine::GameObject* obj, float focusTime, bool clampToMap) {
        (void)obj;
        (void)focusTime;
        (void)clampToMap;
        return 0.f;
    }

    // Calls so far (stand-in; tests read them).
    static inline int AnimateToMapCenterCount = 0;
    static inline int ResetCount = 0;
};

}  // namespace TamselPuzzle
