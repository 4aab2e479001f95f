// A nickname field: 1 to 16 characters.
#pragma once

#include "online/InputWithTipsBase.h"

namespace TamselPuzzle {

// Supplies the input base with a nickname field's text, its tip and its length check.
class NetNicknameInputForm : public InputWithTipsBase {
  public:
    engine::Ref<engine::ui::InputField> inputNickname;

    std::string InputStr() const override { return TextOf(inputNickname); }
    std::string CheckTips() const override { return "MSG/nickname_rule"; }
    void Init() override {
        InputWithTipsBase::Init();
        Clear(inputNickname);
    }
    bool CheckInput() const override {
        // Counted with the base's Units, like account names; 0 for an empty field fails, 16 passes
        // and 17 fails.
        const std::size_t n = Units(InputStr());
        return n >= 1 && n <= 16;
    }
};

}  // namespace TamselPuzzle
