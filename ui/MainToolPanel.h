// The build tool panel. Stand-in: nothing without the panel, which a later issue builds.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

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

    // The two tool panel views and the UI coordinator's refreshes; each logs its name.
    static bool HideView_Mouse(bool instant) {
        engine::Views::Hide("General", "Main Tool Bar", instant);
        return true;
    }
    static bool HideView_Touch(bool instant) {
        engine::Views::Hide("General", "Tool Panel", instant);
        return true;
    }
    static void ShowToolBar(bool instant) {
        engine::Log::Debug(std::string("MainToolPanel.ShowToolBar(") + (instant ? "true" : "false") + ")");
    }
    static void SetLevelMode() { engine::Log::Debug("MainToolPanel.SetLevelMode"); }
    static void UpdateSolutionMarkButtonsVisible() {
        engine::Log::Debug("MainToolPanel.UpdateSolutionMarkButtonsVisible");
    }
    static void UpdateToolVisible() { engine::Log::Debug("MainToolPanel.UpdateToolVisible"); }
    static void CheckAndSetToolPanelVisibleNextFrame() {
        engine::Log::Debug("MainToolPanel.CheckAndSetToolPanelVisibleNextFrame");
    }
};

}  // namespace TamselPuzzle
