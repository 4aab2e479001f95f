// An SMS code field: the configured code pattern.
#pragma once

#include "online/InputWithTipsBase.h"
#include "online/ServiceFormatConfig.h"

namespace TamselPuzzle {

// Supplies the input base with an SMS code field's text, its tip and its check.
class NetCaptchaInputForm : public InputWithTipsBase {
  public:
    engine::Ref<engine::ui::InputField> inputCaptcha;
    std::string getCaptchaStr = "MSG/send_sms_code";
    std::string getCaptchaOverStr = "MSG/sms_code_sent";

    std::string InputStr() const override { return TextOf(inputCaptcha); }
    std::string CheckTips() const override { return "MSG/captcha_rule"; }
    void Init() override {
        InputWithTipsBase::Init();
        Clear(inputCaptcha);
    }
    // The pattern is asked of the shared configuration on every check, so this class holds no code
    // length or format of its own.
    bool CheckInput() const override {
        return ServiceFormatConfig::Instance().CheckMatchForCaptcha(InputStr());
    }
};

}  // namespace TamselPuzzle
