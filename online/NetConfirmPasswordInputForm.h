// The repetition of a password: equal to it, checked only while the password keeps its own rule.
#pragma once

#include "online/NetPasswordInputForm.h"

namespace TamselPuzzle {

class NetConfirmPasswordInputForm : public InputWithTipsBase {
  public:
    engine::Ref<engine::ui::InputField> inputConfirmPassword;
    engine::Ref<NetPasswordInputForm> passwordInput;

    std::string InputStr() const override { return TextOf(inputConfirmPassword); }
    std::string CheckTips() const override { return "MSG/passwords_do_not_match"; }
    void Init() override {
        InputWithTipsBase::Init();
        Clear(inputConfirmPassword);
    }
    bool CheckInput() const override {
        if (!passwordInput || !passwordInput->CheckInput()) return true;
        return InputStr() == passwordInput->InputStr();
    }
};

}  // namespace TamselPuzzle
