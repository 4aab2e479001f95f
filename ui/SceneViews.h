// The views of the title and the game scene. Stand-in for the UI assets: every view is a plain view that
// only keeps whether it is shown; the panels' layouts and animations come with the game UI.
#pragma once

namespace TamselPuzzle {

class SceneViews {
  public:
    // Registers every view of both scenes afresh, all hidden.
    static void RegisterAll();
};

}  // namespace TamselPuzzle
