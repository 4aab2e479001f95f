// A library account panel that cycles its modes with a switch button and submits the current one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/UI_UserModeBase.h"

namespace TamselPuzzle {

// Base for a panel that offers several modes and submits the current one. Start initialises the
// modes, each Update refreshes the action button, and a submitted request ends in the derived
// panel's UrlSuccess or UrlFail. An override of Init or UpdateAction replaces that step, so it
// must call the base version to keep it.
class UI_UserBackBase : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> button_Action;
    std::vector<engine::Ref<UI_UserModeBase>> modeArr;
    engine::Ref<engine::ui::Text> text_Switch;
    int currentLoginIndex = 0;

    void Start() override { Init(); }
    void Update() override { UpdateAction(); }
    virtual void Init();
    virtual void UpdateAction();
    virtual void UrlSuccess(const SuccessResponse& form) = 0;
    virtual void UrlFail(const FailResponse& form) = 0;

    // True also runs Init on each mode that is set, as start-up does; false only moves on to the
    // next mode.
    void SwitchMode(bool needInit);
    void SetActionButton(bool active) {
        if (button_Action) button_Action->interactable = active;
    }
    void ActionToUrl();

  protected:
    UI_UserModeBase* Current() const;
};

}  // namespace TamselPuzzle
