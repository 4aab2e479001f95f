// Registration by account name.
#include "online/NetAccountRegisterUI.h"

#include "engine/core/Log.h"
#include "input/ControlManager.h"
#include "online/AccountRegisterForm.h"
#include "online/NetworkMessagePanel.h"
#include "online/RegisterOkPanel.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

// Runs the registration form: Init clears the four fields, Update checks them every frame and sets
// the button, and OnClickRegister sends their texts through the shared user module. The answer
// comes back to RegisterSuccess or RegisterFail, which report it to the player and the log.
void NetAccountRegisterUI::Init() {
    if (accountInput) accountInput->Init();
    if (passwordInput) passwordInput->Init();
    if (confirmPasswordInput) confirmPasswordInput->Init();
    if (inputNickname) inputNickname->Init();
}

void NetAccountRegisterUI::Update() {
    bool ok = accountInput && accountInput->CheckInput();
    // Every field shows its tip, so each is checked even after one failed.
    ok = (passwordInput && passwordInput->CheckToTips()) && ok;
    // The check stands left of `&& ok` so that it still runs when ok is false; the other way
    // round, short-circuiting would skip it and its tip.
    ok = (confirmPasswordInput && confirmPasswordInput->CheckToTips()) && ok;
    ok = (inputNickname && inputNickname->CheckToTips()) && ok;
    if (registerButton) registerButton->interactable = ok;
    if (ControlManager::IsButtonDown_SubmitInput()) OnClickRegister();
}

void NetAccountRegisterUI::OnClickRegister() {
    // A field that isn't assigned counts as an empty text.
    auto text = [](const auto& ref) { return ref ? ref->InputStr() : std::string(); };
    // The handlers hold this reference instead of a bare `this` and test it before use, since the
    // form may be gone when the answer arrives.
    engine::Ref<NetAccountRegisterUI> self(this);
    TamselGame::user.Register(
        AccountRegisterForm("", text(accountInput), text(passwordInput), text(inputNickname), 0),
        [self](const SuccessResponse& r) {
            if (self) self->RegisterSuccess(r);
        },
        [self](const FailResponse& f) {
            if (self) self->RegisterFail(f);
        });
}

void NetAccountRegisterUI::RegisterSuccess(const SuccessResponse& response) {
    // The success handler can also receive other codes; those show the service's message instead
    // of the confirmation panel.
    if (response.code == "200") {
        RegisterOkPanel::ShowView(false);
        engine::Log::Info("注册成功，请返回登录");
        return;
    }
    NetworkMessagePanel::ShowMessage(response.message, "");
    engine::Log::Info(response.message);
}

void NetAccountRegisterUI::RegisterFail(const FailResponse& response) {
    NetworkMessagePanel::ShowErrorCode(response.code, response.message);
    engine::Log::Info("注册失败：" + response.message);
}

}  // namespace TamselPuzzle
