// The library's account name field: 5 to 16 characters.
#pragma once

#include "online/InputFormBase.h"

namespace TamselPuzzle {

class AccountInputForm : public LengthInputForm<5, 16> {
  public:
    engine::Ref<engine::ui::InputField>& input_Account = input;
    AccountInputForm() { tip = "MSG/lib_account_length"; }
};

}  // namespace TamselPuzzle
