// The library's account login mode: login name and password.
#pragma once

#include "online/AccountLoginInputForm.h"
#include "online/PasswordInputForm.h"
#include "online/UI_UserModeBase.h"

namespace TamselPuzzle {

class UI_AccountLogin : public UI_UserModeBase {
  public:
    engine::Ref<AccountLoginInputForm> accountInput;
    engine::Ref<PasswordInputForm> passwordInput;

    void Init() override;
    void CheckInputToAction() override;
    bool UserUrl(Success successHandle, Fail failHandle) override;
    // Logs in with the stored token.
    void AutoLogin();
};

}  // namespace TamselPuzzle
