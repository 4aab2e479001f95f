// The library's registration panel, one of its cycling account panels.
#pragma once

#include "online/UI_UserBackBase.h"

namespace TamselPuzzle {

// The library's registration panel; it leads back to its login panel.
class UI_RegisterBack : public UI_UserBackBase {
  public:
    engine::Ref<engine::GameObject> loginBack;
    void UrlSuccess(const SuccessResponse&) override {}
    void UrlFail(const FailResponse&) override {}
    void ReturnToLoginBack() {
        if (loginBack) loginBack->SetActive(true);
        gameObject()->SetActive(false);
    }
};

}  // namespace TamselPuzzle
