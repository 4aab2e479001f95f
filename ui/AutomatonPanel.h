// The play bar. Stand-in: keeps which button set it shows; the view comes with the game UI.
// Without an instance every operation does nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "levels/TimeScaleManager.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class AutomatonPanel : public engine::Component, public GeneralViewPanel<AutomatonPanel> {
  public:
    static constexpr const char* kViewName = "Play Bar";
    enum class Look { Reset, Running, Paused };

    static inline AutomatonPanel* _inst = nullptr;
    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    static void SetButtonRun() {
        if (_inst) _inst->look = Look::Running;
    }
    static void SetButtonPause() {
        if (_inst) _inst->look = Look::Paused;
    }
    static void ResetButtons() {
        if (_inst) _inst->look = Look::Reset;
    }
    // The speed slider follows TimeScaleManager.TimeIndex without notifying; nothing without the slider.
    static void ResetTimeScaleUI() {
        if (_inst) _inst->speedIndex = TimeScaleManager::TimeIndex;
    }

    // The clock icon (logged).
    static void UpdateTimeClockIcon(bool forceStop) {
        engine::Log::Debug(std::string("AutomatonPanel.UpdateTimeClockIcon(") +
                           (forceStop ? "true" : "false") + ")");
    }

    Look look = Look::Reset;
    int speedIndex = 1;
};

}  // namespace TamselPuzzle
