// The title's account buttons ("Net Account Button View"): the login button while nobody is logged in,
// the account button with the player's nickname after a login.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class NetAccountButtonPanel : public engine::Component {
  public:
    static constexpr const char* kLoginPanel = "Network Login Panel";
    static constexpr const char* kAccountPanel = "Account Manage Panel";
    static constexpr const char* kViewName = "Net Account Button View";
    static inline NetAccountButtonPanel* _inst = nullptr;

    static NetAccountButtonPanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;

    static void UpdateAccountButtons();
    static void UpdateLoginName();
    // The overlay on and the login panel shown; the player is told when that panel is not there yet.
    static void OnLoginButton();
    static void OnAccountButton();

    engine::Ref<engine::ui::Button> accountButton;
    engine::Ref<engine::ui::Text> accountLabel;
    engine::Ref<engine::ui::Button> loginButton;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
