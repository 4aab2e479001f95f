// The corner tool bar. Stand-in: nothing without the bar, which the game UI issue builds.
#pragma once

namespace TamselPuzzle {

class ConnerToolBar {
  public:
    // Refreshes the run-passed buttons; nothing without the bar.
    static void UpdateRunPassButtons() { ++UpdateCount; }
    // The hide-UI button shows again; nothing without the bar.
    static void MuteButton_Switch_Visible() { ++MuteButtonShownCount; }
    // Calls so far (stand-in; tests read them).
    static inline int UpdateCount = 0;
    static inline int MuteButtonShownCount = 0;
};

}  // namespace TamselPuzzle
