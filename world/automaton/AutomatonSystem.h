// The run of the trains. Stand-in: the scene singleton and its goal list; the run loop comes later.
#pragma once

#include "engine/core/Component.h"
#include "world/objects/ToyStackList.h"

namespace TamselPuzzle {

class AutomatonSystem : public engine::Component {
  public:
    static inline AutomatonSystem* Inst = nullptr;

    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // The goals of the run with their finished counts; empty until the goal manager fills it.
    ToyStackList GoalList;
};

}  // namespace TamselPuzzle
