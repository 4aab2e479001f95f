// A phone number field: the configured phone pattern. No screen of the game uses it.
#pragma once

#include "online/InputWithTipsBase.h"
#include "online/ServiceFormatConfig.h"

namespace TamselPuzzle {

class NetPhoneInputForm : public InputWithTipsBase {
  public:
    engine::Ref<engine::ui::InputField> inputPhone;

    std::string InputStr() const override { return TextOf(inputPhone); }
    std::string CheckTips() const override { return "MSG/phone_rule"; }
    void Init() override {
        InputWithTipsBase::Init();
        Clear(inputPhone);
    }
    bool CheckInput() const override {
        return ServiceFormatConfig::Instance().CheckMatchForPhone(InputStr());
    }
};

}  // namespace TamselPuzzle
