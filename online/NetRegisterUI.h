// The two registration tabs, one shown at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/NetAccountRegisterUI.h"
#include "online/NetPhoneRegisterUI.h"

namespace TamselPuzzle {

// Shows one registration tab and hides the other. Start opens the account tab; Init resets the
// forms of both tabs, shown or not, and leaves the choice of tab alone.
class NetRegisterUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> accountUI;
    engine::Ref<engine::GameObject> phoneUI;
    engine::Ref<NetAccountRegisterUI> netAccountRegisterUI;
    engine::Ref<NetPhoneRegisterUI> netPhoneRegisterUI;

    void Start() override { GoAccountRegister(); }
    void Init() {
        if (netAccountRegisterUI) netAccountRegisterUI->Init();
        if (netPhoneRegisterUI) netPhoneRegisterUI->Init();
    }
    void GoAccountRegister() { Switch(true); }
    void GoPhoneRegister() { Switch(false); }

  private:
    // Both states come from one flag, so the tabs swap together: true shows accountUI and hides
    // phoneUI.
    void Switch(bool account) {
        if (accountUI) accountUI->SetActive(account);
        if (phoneUI) phoneUI->SetActive(!account);
    }
};

}  // namespace TamselPuzzle
