// A text field with a tip under it that says which rule its text breaks. Lengths count 16-bit text
// units, as the service counts them.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/OnlineLayout.h"

namespace TamselPuzzle {

class InputWithTipsBase : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text_Tips;

    virtual std::string InputStr() const = 0;
    virtual std::string CheckTips() const = 0;
    virtual void Init() {
        if (!text_Tips) return;
        OnlineLayout::SetTerm(text_Tips.Get(), "");
        text_Tips->gameObject()->SetActive(false);
    }
    virtual bool CheckInput() const { return true; }

    bool CheckToTips() {
        const bool ok = CheckInput();
        if (!text_Tips) return ok;
        OnlineLayout::SetTerm(text_Tips.Get(), ok ? "" : CheckTips());
        text_Tips->gameObject()->SetActive(!ok);
        return ok;
    }

    static std::size_t Units(const std::string& utf8) {
        std::size_t n = 0;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) == 0x80) continue;
            n += c >= 0xF0 ? 2 : 1;  // beyond the 16-bit plane: two units
        }
        return n;
    }

  protected:
    static std::string TextOf(const engine::Ref<engine::ui::InputField>& field) {
        return field ? field->text() : std::string();
    }
    static void Clear(const engine::Ref<engine::ui::InputField>& field) {
        if (field) field->SetText("");
    }
};

}  // namespace TamselPuzzle
