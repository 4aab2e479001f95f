// The corner tool bar. Stand-in: nothing without the bar, which the game UI issue builds.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class ConnerToolBar : public GeneralViewPanel<ConnerToolBar> {
  public:
    // Refreshes the run-passed buttons; nothing without the bar.
    static void UpdateRunPassButtons() { ++UpdateCount; }
    // The hide-UI button shows again; nothing without the bar.
    static void MuteButton_Switch_Visible() {
        ++MuteButtonShownCount;
        engine::Log::Debug("ConnerToolBar.MuteButton_Switch_Visible");
    }
    // Calls so far (stand-in; tests read them).
    static inline int UpdateCount = 0;
    static inline int MuteButtonShownCount = 0;

    // Its view "Conner Panel" and the UI coordinator's calls; each logs its name.
    static constexpr const char* kViewName = "Conner Panel";
    static void ShowEditorOnlyUI() { engine::Log::Debug("ConnerToolBar.ShowEditorOnlyUI"); }
    static void ShowLevelOnlyUI() { engine::Log::Debug("ConnerToolBar.ShowLevelOnlyUI"); }
    static void UpdateTestModeSwitchButton() {
        engine::Log::Debug("ConnerToolBar.UpdateTestModeSwitchButton");
    }
    static void ConnerButtons_Hide() { engine::Log::Debug("ConnerToolBar.ConnerButtons_Hide"); }
    static void ConnerButtons_Show() { engine::Log::Debug("ConnerToolBar.ConnerButtons_Show"); }
    static void MuteButton_Switch_Invisible() {
        engine::Log::Debug("ConnerToolBar.MuteButton_Switch_Invisible");
    }
    static void OnEnterRunMode() { engine::Log::Debug("ConnerToolBar.OnEnterRunMode"); }
    static void OnExitRunMode() { engine::Log::Debug("ConnerToolBar.OnExitRunMode"); }
    // Leaves test mode through the UI coordinator (defined with it).
    static void OnTestModeButton();
    static void UpdateMapInfoEditButtonVisibility() {
        engine::Log::Debug("ConnerToolBar.UpdateMapInfoEditButtonVisibility");
    }
};

}  // namespace TamselPuzzle
