// The short confirmation after a registration by account name (view "General"/"Register OK Panel"):
// it hides itself after two seconds and leaves the login form on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class RegisterOkPanel : public engine::Component, public GeneralViewPanel<RegisterOkPanel> {
  public:
    static constexpr const char* kViewName = "Register OK Panel";
    static RegisterOkPanel* Build(engine::GameObject* canvas);
    void OnDestroy() override;
    void OnShow();

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
