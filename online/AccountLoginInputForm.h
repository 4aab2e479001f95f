// The library's login name field: not empty.
#pragma once

#include "online/InputFormBase.h"

namespace TamselPuzzle {

class AccountLoginInputForm : public LengthInputForm<1, static_cast<std::size_t>(-1)> {
  public:
    engine::Ref<engine::ui::InputField>& input_Account = input;
    AccountLoginInputForm() { tip = "MSG/lib_login_name_needed"; }
};

}  // namespace TamselPuzzle
