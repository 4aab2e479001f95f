// The account button panel. Stand-in: its login button opens the login panel behind the overlay; the
// panel itself comes with the game UI.
#pragma once

#include "engine/ui/Views.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {

class NetAccountButtonPanel {
  public:
    static constexpr const char* kLoginPanel = "Network Login Panel";
    // The login keeper asks for these when the login changes; the stand-in has no buttons to refresh.
    static void UpdateAccountButtons() {}
    static void UpdateLoginName() {}
    static void OnLoginButton() {
        ModalOverlay::EnableBlocking();
        engine::Views::Show("General", kLoginPanel, false);
    }
};

}  // namespace TamselPuzzle
