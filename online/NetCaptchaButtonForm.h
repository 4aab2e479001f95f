// The button that asks the service for an SMS code, then counts down before it can ask again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/FailResponse.h"
#include "online/NetAccountInputForm.h"
#include "online/SuccessResponse.h"

namespace TamselPuzzle {

// Ties a button, its label and a phone field together for requesting SMS codes, with one flag
// shared by the availability check, the label and the countdown.
class NetCaptchaButtonForm : public engine::Component {
  public:
    // Seconds of the countdown, read when the service reports success; a change during a countdown
    // affects the next one.
    unsigned waitTime = 60;
    engine::Ref<engine::ui::Button> buttonGetCaptcha;
    engine::Ref<engine::ui::Text> textCaptcha;
    engine::Ref<NetAccountInputForm> phoneInputForm;
    std::string getCaptchaStr = "MSG/send_sms_code";
    std::string getCaptchaOverStr = "MSG/sms_code_sent";
    // True from the countdown's first step to its end, not while the request is still under way.
    bool _gettingCaptcha = false;

    bool CanGetCaptcha();
    void Init() { SetCaptchaButton(false); }
    void SetCaptchaButton(bool active);
    // Sets the button from the phone field's present text, and shows or hides that field's balloon
    // on the way.
    void CheckRelationInput() { SetCaptchaButton(CanGetCaptcha()); }
    void UrlToGetCaptcha();
    engine::Routine CaptchaCountDown(unsigned time);
    void SendSmsSuccess(const SuccessResponse& form);
    void SendSmsFail(const FailResponse& form);
};

}  // namespace TamselPuzzle
