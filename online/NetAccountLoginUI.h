// The login form: account name (or phone number) and password.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/NetAccountInputForm.h"
#include "online/NetPasswordInputForm.h"

namespace TamselPuzzle {

class NetAccountLoginUI : public engine::Component {
  public:
    engine::Ref<NetAccountInputForm> accountInput;
    engine::Ref<NetPasswordInputForm> passwordInput;
    engine::Ref<engine::ui::Button> loginButton;

    void Init();
    void Update() override;
    void OnClickAccountLogin();
};

}  // namespace TamselPuzzle
