// The account button panel. Stand-in: nothing without the panel, which the game UI builds.
#pragma once

namespace TamselPuzzle {

class NetAccountButtonPanel {
  public:
    // Opens the login as the account button does; nothing without the panel.
    static void OnLoginButton() { ++LoginButtonCount; }
    // Calls so far (stand-in; tests read it).
    static inline int LoginButtonCount = 0;
};

}  // namespace TamselPuzzle
