// An account-name or phone-number field with a balloon that says which rule its text breaks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/NetAccountInputType.h"

namespace TamselPuzzle {

class NetAccountInputForm : public engine::Component {
  public:
    engine::Ref<engine::ui::InputField> inputAccount;
    engine::Ref<engine::GameObject> balloon;
    engine::Ref<engine::ui::Text> balloonText;
    NetAccountInputType type = NetAccountInputType::Login;

    std::string InputStr() const { return inputAccount ? inputAccount->text() : std::string(); }
    void Init();
    // Shows or hides the balloon; throws std::invalid_argument for a type outside the enumeration.
    bool CheckInput();
    bool CheckToTips() { return CheckInput(); }
    void SetBalloonText(const std::string& term);
    void Fill(const std::string& text);

    // The term of the rule `text` breaks for `type`; empty when it keeps them all.
    static std::string BrokenRule(NetAccountInputType type, const std::string& text);
};

}  // namespace TamselPuzzle
