// Platform services (scene singleton). Stand-in: the build settings, the mobile test, resolution and
// orientation helpers, vibration lengths and the once-per-process anti-addiction start; the store
// services, the device calls and the anti-addiction system come with the platform subsystem.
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

    // Reads the build settings asset into `build`; errors are logged. True without an error.
    bool LoadBuildSettings();

    // True when the build targets Android or iOS; false without an instance.
    static bool IsMobile();
    // Vibrates on phones only. Throws std::out_of_range ("type") for a value outside the enumeration.
    static void Vibrate(VibrationType type);
    // Milliseconds of a vibration kind (0 for None).
    static int VibrationMilliseconds(VibrationType type);

    // Phones: landscape both ways; elsewhere nothing.
    static void ApplyMobileLandscapeOrientation();
    // Once per process; the under-age tip needs the anti-addiction record, which the stand-in lacks.
    static void CheckAgeTipTime();
    // Nothing when the build disables it; once per process otherwise (always with the forced start).
    static void CheckAndStartAntiAddiction();
    static const char* GetTitleSceneName() { return "Title_SmallScreen"; }
    static const char* GetGameSceneName() { return "Game_Touch"; }
    // Swaps a portrait size into landscape (logged).
    static void NormalizeLandscapeResolution(int& width, int& height);
    // Before the first scene loads: the once-per-process flags start clear.
    static void ResetProcessFlags();

    static inline int resMaxWidth = 1280;
    static inline int resMaxHeight = 720;

    // Length of the last vibration started (stand-in for the device call; tests read it).
    static inline int LastVibrationMs = 0;
    // Stand-in state the callers can observe.
    static inline bool LandscapeOrientationApplied = false;
    static inline bool AgeTipChecked = false;
    static inline bool AntiAddictionStarted = false;

    BuildSettings build;
};

}  // namespace TamselPuzzle
