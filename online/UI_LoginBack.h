// The library's login panel, one of its cycling account panels.
#pragma once

#include "online/UI_UserBackBase.h"

namespace TamselPuzzle {

// The library's login panel; it leads to its registration panel.
class UI_LoginBack : public UI_UserBackBase {
  public:
    engine::Ref<engine::GameObject> registerBack;
    engine::Ref<engine::ui::Button> button_ToRegister;
    void UrlSuccess(const SuccessResponse&) override {}
    void UrlFail(const FailResponse&) override {}
    void ToRegisterBack() {
        if (registerBack) registerBack->SetActive(true);
        gameObject()->SetActive(false);
    }
};

}  // namespace TamselPuzzle
