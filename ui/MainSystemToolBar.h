// The main system tool bar ("info bar"). Stand-in: its view, the manual hint view and the menu button;
// the bar's buttons come with the game UI.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class MainSystemToolBar : public GeneralViewPanel<MainSystemToolBar> {
  public:
    static constexpr const char* kViewName = "info bar";
    static constexpr const char* kManualHintView = "Manual Hint";

    // Shows the manual hint view on the first story level.
    static void ShowManualHint(bool instant);
    static void Show() { engine::Log::Debug("MainSystemToolBar.Show"); }
    static void Hide() { engine::Log::Debug("MainSystemToolBar.Hide"); }
    static void SetCleanButtonVisible(bool state) {
        engine::Log::Debug(std::string("MainSystemToolBar.SetCleanButtonVisible(") +
                           (state ? "true" : "false") + ")");
    }
    // Ends the tool mode and the run, hides the scratch board and opens the menu of the mode.
    static void OnShowMenuButton();
};

}  // namespace TamselPuzzle
