// The library's nickname field: 5 to 16 characters.
#pragma once

#include "online/InputFormBase.h"

namespace TamselPuzzle {

class NicknameInputForm : public LengthInputForm<5, 16> {
  public:
    engine::Ref<engine::ui::InputField>& inputNickname = input;
    NicknameInputForm() { tip = "MSG/lib_nickname_length"; }
};

}  // namespace TamselPuzzle
