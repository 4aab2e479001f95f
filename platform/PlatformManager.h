// Platform services. Stand-in: the mobile test and vibration lengths; start-up and devices come later.
#pragma once

#include "engine/core/Component.h"
#include "levels/BuildSettings.h"
#include "platform/VibrationType.h"

namespace TamselPuzzle {

class PlatformManager : public engine::Component {
  public:
    static inline PlatformManager* Inst = nullptr;

    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // True when the build targets Android or iOS; false without an instance.
    static bool IsMobile();
    // Vibrates on phones only. Throws std::out_of_range ("type") for a value outside the enumeration.
    static void Vibrate(VibrationType type);
    // Milliseconds of a vibration kind (0 for None).
    static int VibrationMilliseconds(VibrationType type);

    // Length of the last vibration started (stand-in for the device call; tests read it).
    static inline int LastVibrationMs = 0;

    BuildSettings build;
};

}  // namespace TamselPuzzle
