// The info bar: the menu button, the clean (clear scene) button, the handbook button with its red dot and
// the scratch board button, with the tutorial's hint view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class MainSystemToolBar : public engine::Component, public GeneralViewPanel<MainSystemToolBar> {
  public:
    static constexpr const char* kViewName = "info bar";
    static constexpr const char* kManualHintView = "Manual Hint";

    static inline MainSystemToolBar* Inst = nullptr;

    // The bar and its buttons under `canvas`, bound to its view.
    static MainSystemToolBar* Build(engine::GameObject* canvas);

    void Awake() override { Inst = this; }
    void OnDestroy() override;

    // Switch the bar's own object on or off.
    static void Show();
    static void Hide();
    static void SetCleanButtonVisible(bool state);
    // Shows the manual hint view on the first story level.
    static void ShowManualHint(bool instant);
    // Ends the tool mode and the run, hides the scratch board and opens the menu of the mode.
    static void OnShowMenuButton();

    engine::Ref<engine::ui::Button> cleanButton;
    engine::Ref<engine::GameObject> handbookRedDot;

  private:
    engine::Ref<engine::GameObject> _bar;
};

}  // namespace TamselPuzzle
