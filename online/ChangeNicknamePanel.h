// The nickname dialog (view "General"/"Change Nickname Panel").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/NetNicknameInputForm.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

// Ties a nickname field to a confirm button that can be pressed while the field's check passes.
// Build fills both references before the view is registered.
class ChangeNicknamePanel : public engine::Component, public GeneralViewPanel<ChangeNicknamePanel> {
  public:
    static constexpr const char* kViewName = "Change Nickname Panel";

    engine::Ref<NetNicknameInputForm> nicknameInput;
    engine::Ref<engine::ui::Button> confirmButton;

    static ChangeNicknamePanel* Build(engine::GameObject* canvas);
    void OnDestroy() override;
    void Update() override;
    void OnClickChangeNickname();

  private:
    // Set once Build has registered the view, so OnDestroy does not unregister a view this
    // instance never bound.
    bool _bound = false;
};

}  // namespace TamselPuzzle
