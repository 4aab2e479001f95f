// The goal list view ("General"/"Goal List"): five goal panels, their remove buttons and the add button.
// Without an instance (no view in the scene) every operation does nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Views.h"
#include "ui/GeneralViewPanel.h"

namespace engine::ui {
class RectTransform;
}

namespace TamselPuzzle {

class ToyGoalPanel;

class ToyGoalListUi : public engine::Component, public GeneralViewPanel<ToyGoalListUi> {
  public:
    static constexpr const char* kViewName = "Goal List";
    static constexpr int PanelCount = 5;

    static inline ToyGoalListUi* _inst = nullptr;

    // The view with its panels under `canvas`, bound to "General"/"Goal List".
    static ToyGoalListUi* Build(engine::GameObject* canvas);

    void Awake() override { _inst = this; }
    void OnDestroy() override;

    // Shows the goal manager's five slots (a slot with target 0 is hidden).
    static void UpdateDisplayWithGoalManager();
    // The finished count of goal index. Throws std::out_of_range for an index outside 0..4.
    static void SetCurrentNumber(int index, int num);
    // Every shown finished count back to 0; logs when there is no view.
    static void ResetGoalNumber();
    static void SetRunningModeOn();
    static void SetRunningModeOff();

    static void HideAddGoalButton();
    // Add and remove buttons only in the editor outside the play test.
    static void UpdateUIState();
    static void OnAddGoalButtonClicked();

    // What the panels show (read by tests until the real view exists).
    std::array<int, PanelCount> shownTarget{};
    std::array<bool, PanelCount> shownPanel{};
    std::array<int, PanelCount> currentNumber{};
    bool runningMode = false;

    std::vector<engine::Ref<ToyGoalPanel>> goalPanels;
    std::vector<engine::Ref<engine::GameObject>> removeButtons;
    engine::Ref<engine::GameObject> addGoalButton;
    engine::Ref<engine::ui::RectTransform> boardTm;
    float _maxBoardHeight = 0.f;
    bool isMobile = false;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
