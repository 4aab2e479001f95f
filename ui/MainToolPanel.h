// The build tool panel. Stand-in: nothing without the panel, which a later issue builds.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class MainToolPanel {
  public:
    // Refreshes every resource number button from the level's counts; nothing without the panel.
    static void ResourceNumberButtons_Update() { ++UpdateCount; }
    // Calls so far (stand-in; tests read it).
    static inline int UpdateCount = 0;

    // [loader] Level-load refresh of the panel: tool bar visibility, number buttons snapped to their
    // tools, catalog toggles of the level's usable kinds. Nothing without the panel; each logs its name.
    static void CheckToolBarVisible() { engine::Log::Debug("MainToolPanel.CheckToolBarVisible"); }
    static void ResourceNumberButtons_Snap() {
        engine::Log::Debug("MainToolPanel.ResourceNumberButtons_Snap");
    }
    static void UpdateToggleVisibleWithLevel() {
        engine::Log::Debug("MainToolPanel.UpdateToggleVisibleWithLevel");
    }
};

}  // namespace TamselPuzzle
