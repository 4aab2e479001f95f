// The corner tool bar. Stand-in: nothing without the bar, which the game UI issue builds.
#pragma once

namespace TamselPuzzle {

class ConnerToolBar {
  public:
    // Refreshes the run-passed buttons; nothing without the bar.
    static void UpdateRunPassButtons() { ++UpdateCount; }
    // Calls so far (stand-in; tests read it).
    static inline int UpdateCount = 0;
};

}  // namespace TamselPuzzle
