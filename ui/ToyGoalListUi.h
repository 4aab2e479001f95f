// The goal list view. Stand-in: keeps the numbers it would show; the panels come later.
// Without an instance (no view in the scene) every operation does nothing.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class ToyGoalListUi : public engine::Component, public GeneralViewPanel<ToyGoalListUi> {
  public:
    static constexpr const char* kViewName = "Goal List";
    static constexpr int PanelCount = 5;

    static inline ToyGoalListUi* _inst = nullptr;

    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    // Shows the goal manager's five slots (a slot with target 0 is hidden).
    static void UpdateDisplayWithGoalManager();
    // The finished count of goal index. Throws std::out_of_range for an index outside 0..4.
    static void SetCurrentNumber(int index, int num);
    // Every shown finished count back to 0; logs when there is no view.
    static void ResetGoalNumber();
    static void SetRunningModeOn();
    static void SetRunningModeOff();

    // The add-goal buttons (logged).
    static void HideAddGoalButton() { engine::Log::Debug("ToyGoalListUi.HideAddGoalButton"); }
    static void UpdateUIState() { engine::Log::Debug("ToyGoalListUi.UpdateUIState"); }

    // What the panels show (read by tests until the real view exists).
    std::array<int, PanelCount> shownTarget{};
    std::array<bool, PanelCount> shownPanel{};
    std::array<int, PanelCount> currentNumber{};
    bool runningMode = false;
};

}  // namespace TamselPuzzle
