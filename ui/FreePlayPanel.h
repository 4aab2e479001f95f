// The free play panel. Stand-in: nothing without the panel, which the game UI builds.
#pragma once

namespace TamselPuzzle {

class FreePlayPanel {
  public:
    static constexpr const char* kViewName = "Free Play Panel";
    // Deletes the selected map; nothing without the panel.
    static void ConfirmDeleteMap() { ++ConfirmDeleteCount; }
    // Calls so far (stand-in; tests read it).
    static inline int ConfirmDeleteCount = 0;
};

}  // namespace TamselPuzzle
