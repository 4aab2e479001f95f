// Registration by phone number with an SMS code.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/FailResponse.h"
#include "online/NetAccountInputForm.h"
#include "online/NetCaptchaButtonForm.h"
#include "online/NetCaptchaInputForm.h"
#include "online/NetConfirmPasswordInputForm.h"
#include "online/NetNicknameInputForm.h"
#include "online/NetPasswordInputForm.h"
#include "online/SuccessResponse.h"

namespace TamselPuzzle {

// Holds the forms of the phone registration tab and sends them as one registration. The Refs are
// filled from outside, by NetworkLoginPanel::Build; Start then resets the forms and Update checks
// them.
class NetPhoneRegisterUI : public engine::Component {
  public:
    // An account form built with type PhoneRegister; the login and account tabs use the same class
    // with other types.
    engine::Ref<NetAccountInputForm> phoneInput;
    engine::Ref<NetPasswordInputForm> passwordInput;
    engine::Ref<NetConfirmPasswordInputForm> confirmPasswordInput;
    engine::Ref<NetCaptchaInputForm> captchaInput;
    engine::Ref<NetNicknameInputForm> nicknameInput;
    engine::Ref<NetCaptchaButtonForm> captchaButton;
    engine::Ref<engine::ui::Button> registerButton;

    void Start() override { Init(); }
    // NetRegisterUI::Init calls this too, whenever the registration page is opened, so it must
    // bear repeated calls.
    void Init();
    void Update() override;
    void OnClickRegister();
    void RegisterSuccess(const SuccessResponse& response);
    void RegisterFail(const FailResponse& response);
};

}  // namespace TamselPuzzle
