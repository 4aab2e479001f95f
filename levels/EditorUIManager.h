// The game scene's UI manager. Stand-in: the run's reset and start hooks; the panels come later.
#pragma once

#include "engine/core/Component.h"
#include "ui/AutomatonPanel.h"

namespace TamselPuzzle {

class EditorUIManager : public engine::Component {
  public:
    static inline EditorUIManager* Inst = nullptr;
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // The run was reset: the play bar back to its reset look.
    static void OnAutoReset() {
        AutomatonPanel::ResetButtons();
        if (Inst) ++Inst->resetCount;
    }
    // The run started: the play bar shows its running look.
    static void OnAutoStart() {
        AutomatonPanel::SetButtonRun();
        if (Inst) ++Inst->startCount;
    }

    int resetCount = 0;
    int startCount = 0;
};

}  // namespace TamselPuzzle
