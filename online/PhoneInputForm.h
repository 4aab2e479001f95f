// The library's phone number field: the configured phone pattern.
#pragma once

#include "online/InputFormBase.h"
#include "online/ServiceFormatConfig.h"

namespace TamselPuzzle {

// Reads a phone number from its input field and checks it against the pattern in
// ServiceFormatConfig.
class PhoneInputForm : public InputFormBase {
  public:
    engine::Ref<engine::ui::InputField> input_Phone;

    std::string InputStr() const override { return TextOf(input_Phone); }
    std::string CheckTips() const override { return "MSG/phone_rule"; }
    void Init() override {
        InputFormBase::Init();
        Clear(input_Phone);
    }
    // Asks the shared config at each call, so the form holds no pattern of its own that could go
    // stale.
    bool CheckInput() const override {
        return ServiceFormatConfig::Instance().CheckMatchForPhone(InputStr());
    }
};

}  // namespace TamselPuzzle
