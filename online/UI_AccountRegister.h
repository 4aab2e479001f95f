// The library's account registration mode: name, password, repetition and nickname.
#pragma once

#include "online/AccountInputForm.h"
#include "online/ConfirmPasswordInputForm.h"
#include "online/NicknameInputForm.h"
#include "online/PasswordInputForm.h"
#include "online/UI_UserModeBase.h"

namespace TamselPuzzle {

// Decides whether an account registration may be submitted. The panel showing this mode calls
// CheckInputToAction on every update; the combined result lands in checkAction, which the panel
// copies to its action button and UserUrl tests before sending.
class UI_AccountRegister : public UI_UserModeBase {
  public:
    engine::Ref<AccountInputForm> accountInput;
    engine::Ref<PasswordInputForm> passwordInput;
    engine::Ref<ConfirmPasswordInputForm> confirmPasswordInput;
    engine::Ref<NicknameInputForm> inputNickname;

    void Init() override {
        if (accountInput) accountInput->Init();
        if (passwordInput) passwordInput->Init();
    }
    // The nickname takes part in no rule.
    void CheckInputToAction() override {
        // Each result goes into its own variable before they are combined, so a bad account name
        // does not short-circuit the password checks. A missing input counts as invalid.
        const bool account = accountInput && accountInput->CheckToTips();
        const bool password = passwordInput && passwordInput->CheckToTips();
        const bool confirm = confirmPasswordInput && confirmPasswordInput->CheckToTips();
        checkAction = account && password && confirm;
    }
    bool UserUrl(Success successHandle, Fail failHandle) override;
};

}  // namespace TamselPuzzle
