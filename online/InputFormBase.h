// The client library's validated input field: a tip that says why the input is not valid. Lengths
// count 16-bit text units.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/InputWithTipsBase.h"
#include "online/OnlineLayout.h"

namespace TamselPuzzle {

class InputFormBase : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text_Tips;

    virtual std::string InputStr() const = 0;
    virtual std::string CheckTips() const = 0;
    virtual void Init() { OnlineLayout::SetTerm(text_Tips.Get(), ""); }
    virtual bool CheckInput() const { return true; }

    bool CheckToTips() {
        const bool ok = CheckInput();
        OnlineLayout::SetTerm(text_Tips.Get(), "");
        if (!ok) OnlineLayout::SetTerm(text_Tips.Get(), CheckTips());
        return ok;
    }

  protected:
    // A field of one input: its text, emptied by Init, valid between two lengths.
    static std::string TextOf(const engine::Ref<engine::ui::InputField>& f) {
        return f ? f->text() : std::string();
    }
    static void Clear(const engine::Ref<engine::ui::InputField>& f) {
        if (f) f->SetText("");
    }
    static bool LengthWithin(const std::string& s, std::size_t lo, std::size_t hi) {
        const std::size_t n = InputWithTipsBase::Units(s);
        return n >= lo && n <= hi;
    }
};

// One input field with a length rule: the account name, the login name, the nickname, the password.
template <std::size_t Lo, std::size_t Hi>
class LengthInputForm : public InputFormBase {
  public:
    engine::Ref<engine::ui::InputField> input;
    std::string tip;

    std::string InputStr() const override { return TextOf(input); }
    std::string CheckTips() const override { return tip; }
    void Init() override {
        InputFormBase::Init();
        Clear(input);
    }
    bool CheckInput() const override { return LengthWithin(InputStr(), Lo, Hi); }
};

}  // namespace TamselPuzzle
