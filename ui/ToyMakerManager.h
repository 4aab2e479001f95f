// The toy maker view. Stand-in: the static state the goal manager reads when the player confirms a toy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class ToyMakerManager : public engine::Component {
  public:
    static inline ToyMakerManager* _inst = nullptr;

    // The goal slot being edited, 0 to 4.
    static inline int CurrentEditId = 0;
    // The toy being built, bottom first.
    static inline ToyCodeStack CodeStack;
    // The chosen target count, 1 to 9.
    static inline int CurrentNumber = 1;

    // The toy maker's confirm and close buttons; the view comes with the game UI (logged).
    static void OnToyMakerConfirmed() { engine::Log::Debug("ToyMakerManager.OnToyMakerConfirmed"); }
    static void OnToyMakerClosed() { engine::Log::Debug("ToyMakerManager.OnToyMakerClosed"); }

    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }
};

}  // namespace TamselPuzzle
