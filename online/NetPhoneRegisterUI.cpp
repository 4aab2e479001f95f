// Registration by phone number.
#include "online/NetPhoneRegisterUI.h"

#include "engine/core/Log.h"
#include "input/ControlManager.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkMessagePanel.h"
#include "online/PhoneRegisterForm.h"
#include "online/TamselGame.h"
#include "online/TermText.h"

namespace TamselPuzzle {

// Drives the phone registration tab. Init resets the forms, Update rechecks them and sets the
// button's interactable flag, and OnClickRegister gathers the inputs into one request on
// TamselGame::user. The answer ends in RegisterSuccess, which goes back to the login page, or in
// RegisterFail, which shows an error.
void NetPhoneRegisterUI::Init() {
    if (phoneInput) phoneInput->Init();
    if (passwordInput) passwordInput->Init();
    if (confirmPasswordInput) confirmPasswordInput->Init();
    if (captchaInput) captchaInput->Init();
    if (captchaButton) captchaButton->SetCaptchaButton(false);
    if (nicknameInput) nicknameInput->Init();
}

void NetPhoneRegisterUI::Update() {
    bool ok = phoneInput && phoneInput->CheckInput();
    // The call stands left of && so that it runs even when ok is already false. With ok first, one
    // bad field would keep CheckToTips of the later forms from running.
    ok = (captchaInput && captchaInput->CheckToTips()) && ok;
    ok = (passwordInput && passwordInput->CheckToTips()) && ok;
    ok = (confirmPasswordInput && confirmPasswordInput->CheckToTips()) && ok;
    ok = (nicknameInput && nicknameInput->CheckToTips()) && ok;
    if (captchaButton) captchaButton->CheckRelationInput();
    if (registerButton) registerButton->interactable = ok;
    if (ControlManager::IsButtonDown_SubmitInput()) OnClickRegister();
}

void NetPhoneRegisterUI::OnClickRegister() {
    // A form that is not set yields an empty string instead of a null access.
    auto text = [](const auto& ref) { return ref ? ref->InputStr() : std::string(); };
    const std::string phone = text(phoneInput);
    // The answer may come after this component is gone, so both callbacks test the Ref before
    // using it.
    engine::Ref<NetPhoneRegisterUI> self(this);
    TamselGame::user.Register(
        PhoneRegisterForm(text(captchaInput), phone, text(passwordInput), text(nicknameInput), 1),
        [self](const SuccessResponse& r) {
            if (self) self->RegisterSuccess(r);
        },
        [self](const FailResponse& f) {
            if (self) self->RegisterFail(f);
        });
}

void NetPhoneRegisterUI::RegisterSuccess(const SuccessResponse&) {
    const std::string phone = phoneInput ? phoneInput->InputStr() : std::string();
    NetworkMessagePanel::ShowMessage(phone + " " + TermText::Resolve("MSG/phone_registered"), "");
    NetworkLoginPanel::GoLogin();
    engine::Log::Info("[NetworkManager] phone registration succeeded");
}

void NetPhoneRegisterUI::RegisterFail(const FailResponse& response) {
    NetworkMessagePanel::ShowErrorCode(response.code, response.message);
    engine::Log::Info("注册失败：" + response.message);
}

}  // namespace TamselPuzzle
