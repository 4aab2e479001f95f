// The build tool panel. Stand-in: nothing without the panel, which a later issue builds.
#pragma once

namespace TamselPuzzle {

class MainToolPanel {
  public:
    // Refreshes every resource number button from the level's counts; nothing without the panel.
    static void ResourceNumberButtons_Update() { ++UpdateCount; }
    // Calls so far (stand-in; tests read it).
    static inline int UpdateCount = 0;
};

}  // namespace TamselPuzzle
