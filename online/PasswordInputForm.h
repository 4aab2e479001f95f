// The library's password field: 8 to 12 characters.
#pragma once

#include "online/InputFormBase.h"

namespace TamselPuzzle {

class PasswordInputForm : public LengthInputForm<8, 12> {
  public:
    engine::Ref<engine::ui::InputField>& input_Password = input;
    PasswordInputForm() { tip = "MSG/lib_password_length"; }
};

}  // namespace TamselPuzzle
