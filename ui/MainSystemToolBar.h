// The main system tool bar. Stand-in: nothing without the bar, which the game UI builds.
#pragma once

namespace TamselPuzzle {

class MainSystemToolBar {
  public:
    // Shows the manual hint view; nothing without the bar.
    static void ShowManualHint(bool instant) {
        (void)instant;
        ++ManualHintCount;
    }
    // Calls so far (stand-in; tests read it).
    static inline int ManualHintCount = 0;
};

}  // namespace TamselPuzzle
