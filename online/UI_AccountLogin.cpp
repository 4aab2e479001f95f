// The library's account login mode.
#include "online/UI_AccountLogin.h"

#include "online/AccountPasswordForm.h"
#include "online/TamselGame.h"
#include "online/TermText.h"
#include "online/UserModule.h"

namespace TamselPuzzle {

// Runs the account login in two steps: CheckInputToAction validates both fields and stores the
// verdict, and UserUrl sends the login only if that verdict was good. AutoLogin bypasses the
// fields and uses the stored token.
void UI_AccountLogin::Init() {
    if (accountInput) accountInput->Init();
    if (passwordInput) passwordInput->Init();
}

void UI_AccountLogin::CheckInputToAction() {
    const bool account = accountInput && accountInput->CheckToTips();
    // Evaluated apart from the account check, so that a bad account does not keep the password
    // field from showing its own tip.
    const bool password = passwordInput && passwordInput->CheckToTips();
    checkAction = account && password;
}

bool UI_AccountLogin::UserUrl(Success successHandle, Fail failHandle) {
    // A true checkAction also means both inputs existed when checked, which the dereferences below
    // rely on.
    if (!checkAction) return false;
    // The answer may come after this component is gone; the callbacks then do nothing, and the
    // caller's handlers are not run either.
    engine::Ref<UI_AccountLogin> self(this);
    TamselGame::user.Login(
        AccountPasswordForm(accountInput->InputStr(), passwordInput->InputStr(), 0, ""),
        [self, successHandle](const LoginSuccessResponse& r) {
            if (!self) return;
            self->ShowTips(TermText::Resolve("MSG/lib_login_success") + r.data.data.platformId);
            self->UrlSuccess(r, successHandle);
        },
        [self, failHandle](const FailResponse& f) {
            if (!self) return;
            self->ShowTips(f.message);
            self->UrlFail(f, failHandle);
        });
    return true;
}

void UI_AccountLogin::AutoLogin() {
    const std::string token = UserModule::Token();
    if (token.empty()) {
        ShowTips("MSG/lib_no_token");
        return;
    }
    engine::Ref<UI_AccountLogin> self(this);
    TamselGame::user.LoginWithToken(
        token,
        [self](const TokenLoginResponse& r) {
            if (self) self->ShowTips(TermText::Resolve("MSG/lib_login_success") + r.data.data.platformId);
        },
        [self](const FailResponse& f) {
            if (self) self->ShowTips(f.message);
        });
}

}  // namespace TamselPuzzle
