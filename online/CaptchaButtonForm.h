// The library's send-SMS-code button: sends for its phone input, then counts down.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/PhoneInputForm.h"

namespace TamselPuzzle {

// Couples a button and its label to a phone field, and holds the flag that marks a running
// countdown. CheckRelationInput brings the button in line with the field and that flag.
class CaptchaButtonForm : public engine::Component {
  public:
    unsigned waitTime = 60;
    engine::Ref<engine::ui::Button> button_GetCaptcha;
    engine::Ref<engine::ui::Text> text_Captcha;
    engine::Ref<PhoneInputForm> relationInputForm;
    std::string getCaptchaStr = "MSG/send_sms_code";
    std::string getCaptchaOverStr = "MSG/sms_code_sent";
    bool gettingCaptcha = false;

    bool CanGetCaptcha() const {
        // The reference is tested first, so a missing phone field simply means no code can be
        // requested.
        return relationInputForm && relationInputForm->CheckInput() && !gettingCaptcha;
    }
    // Starts disabled, until CheckRelationInput finds a valid number.
    void Init() { SetCaptchaButton(false); }
    void SetCaptchaButton(bool active);
    void CheckRelationInput() { SetCaptchaButton(CanGetCaptcha()); }
    void UrlToGetCaptcha();
    engine::Routine CaptchaCountDown(unsigned r_time);
};

}  // namespace TamselPuzzle
