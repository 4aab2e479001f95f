// The editor's goal finish panel: continue, upload and back-to-game buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class GoalFinishPanel : public engine::Component, public GeneralViewPanel<GoalFinishPanel> {
  public:
    static constexpr const char* kViewName = "Finish Panel";

    static inline GoalFinishPanel* Inst = nullptr;

    // The panel and its buttons under `canvas`, bound to its view.
    static GoalFinishPanel* Build(engine::GameObject* canvas);

    void Awake() override { Inst = this; }
    void OnDestroy() override;

    static bool ShowView(bool instantAction);
    static bool HideView(bool instantAction);
    // The start of showing: which buttons the mode offers.
    void OnStartShow();

    engine::Ref<engine::ui::Button> buttonUpload;
    engine::Ref<engine::ui::Button> buttonContinue;
    engine::Ref<engine::GameObject> uploadLabel;
    engine::Ref<engine::ui::Button> buttonBackToGame;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
