// The library's password repetition: equal to the password, or true while the password is invalid.
#pragma once

#include "online/PasswordInputForm.h"

namespace TamselPuzzle {

class ConfirmPasswordInputForm : public InputFormBase {
  public:
    engine::Ref<engine::ui::InputField> input_ConfirmPassword;
    engine::Ref<PasswordInputForm> passwordInput;

    std::string InputStr() const override { return TextOf(input_ConfirmPassword); }
    std::string CheckTips() const override { return "MSG/lib_passwords_differ"; }
    void Init() override {
        InputFormBase::Init();
        Clear(input_ConfirmPassword);
    }
    bool CheckInput() const override {
        if (!passwordInput || !passwordInput->CheckInput()) return true;
        return InputStr() == passwordInput->InputStr();
    }
};

}  // namespace TamselPuzzle
