// The library's phone registration mode: phone number and SMS code; the account gets the password
// set on the widget.
#pragma once

#include "online/CaptchaButtonForm.h"
#include "online/CaptchaInputForm.h"
#include "online/PhoneInputForm.h"
#include "online/UI_UserModeBase.h"

namespace TamselPuzzle {

class UI_PhoneRegister : public UI_UserModeBase {
  public:
    engine::Ref<PhoneInputForm> phoneInput;
    engine::Ref<CaptchaInputForm> captchaInput;
    engine::Ref<CaptchaButtonForm> captchaButton;
    std::string registerPassword;  // a setting of the widget

    void Init() override {
        if (phoneInput) phoneInput->Init();
        if (captchaInput) captchaInput->Init();
        if (captchaButton) captchaButton->Init();
    }
    void CheckInputToAction() override {
        const bool phone = phoneInput && phoneInput->CheckToTips();
        const bool code = captchaInput && captchaInput->CheckToTips();
        checkAction = phone && code;
        if (captchaButton) captchaButton->CheckRelationInput();
    }
    bool UserUrl(Success successHandle, Fail failHandle) override;
};

}  // namespace TamselPuzzle
