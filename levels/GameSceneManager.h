// The game scene's flow. Stand-in: the goal-finished entry of the run; the scene flow comes later.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class GameSceneManager : public engine::Component {
  public:
    static inline GameSceneManager* Inst = nullptr;
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // The goals of the run are met. Nothing without an instance.
    static void GoalFinished() {
        if (Inst) ++Inst->goalFinishedCount;
    }

    int goalFinishedCount = 0;

    // [storage] A map file was opened in the editor; the rest of the finish flow after its capture.
    static void OnMapLoaded() { ++MapLoadedCount; }
    static void GoalFinishedAfterCapture() { ++GoalFinishedAfterCaptureCount; }
    static inline int MapLoadedCount = 0;
    static inline int GoalFinishedAfterCaptureCount = 0;
};

}  // namespace TamselPuzzle
