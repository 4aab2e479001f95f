// The login and registration panel (view "General"/"Network Login Panel"): the login form, and the
// registration by account name or by phone number.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/NetAccountLoginUI.h"
#include "online/NetRegisterUI.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class NetworkLoginPanel : public engine::Component, public GeneralViewPanel<NetworkLoginPanel> {
  public:
    static constexpr const char* kViewName = "Network Login Panel";
    static inline NetworkLoginPanel* _inst = nullptr;

    engine::Ref<engine::GameObject> loginUI;
    engine::Ref<engine::GameObject> registerUI;
    engine::Ref<NetAccountLoginUI> accountLoginUI;
    engine::Ref<NetRegisterUI> netRegisterUI;

    static NetworkLoginPanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;

    static void GoLogin();
    static void GoRegister();
    void OnViewShow();
    void OnClickGoRegister() { GoRegister(); }
    void OnClickGoLogin() { GoLogin(); }

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
