// A password field: empty, or 8 to 16 characters.
#pragma once

#include "online/InputWithTipsBase.h"

namespace TamselPuzzle {

// Accepts a password whose Units count is 0 or from 8 to 16, so 7 and 17 fail while 8 and 16 pass.
// Init runs the base setup and then clears the field; Fill sets the text and then calls
// CheckToTips.
class NetPasswordInputForm : public InputWithTipsBase {
  public:
    engine::Ref<engine::ui::InputField> inputPassword;

    std::string InputStr() const override { return TextOf(inputPassword); }
    std::string CheckTips() const override { return "MSG/password_rule"; }
    void Init() override {
        InputWithTipsBase::Init();
        Clear(inputPassword);
    }
    bool CheckInput() const override {
        const std::size_t n = Units(InputStr());
        return n == 0 || (n >= 8 && n <= 16);
    }
    void Fill(const std::string& text) {
        if (inputPassword) inputPassword->SetText(text);
        CheckToTips();
    }
};

}  // namespace TamselPuzzle
