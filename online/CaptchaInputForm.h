// The library's SMS code field: the configured code pattern.
#pragma once

#include "online/InputFormBase.h"
#include "online/ServiceFormatConfig.h"

namespace TamselPuzzle {

// Supplies the code-specific parts of an input form: its text, its tip and its check. The pattern
// is held by the shared ServiceFormatConfig, not here.
class CaptchaInputForm : public InputFormBase {
  public:
    engine::Ref<engine::ui::InputField> input_Captcha;
    std::string getCaptchaStr = "MSG/send_sms_code";
    std::string getCaptchaOverStr = "MSG/sms_code_sent";

    std::string InputStr() const override { return TextOf(input_Captcha); }
    std::string CheckTips() const override { return "MSG/captcha_rule"; }
    // The base is reset first, then the old code is emptied.
    void Init() override {
        InputFormBase::Init();
        Clear(input_Captcha);
    }
    bool CheckInput() const override {
        return ServiceFormatConfig::Instance().CheckMatchForCaptcha(InputStr());
    }
};

}  // namespace TamselPuzzle
