// The main system tool bar ("info bar"). Stand-in: its view, the manual hint view and the menu button;
// the bar's buttons come with the game UI.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class MainSystemToolBar {
  public:
    static constexpr const char* kViewName = "info bar";
    static constexpr const char* kManualHintView = "Manual Hint";

    // Shows the manual hint view on the first story level.
    static void ShowManualHint(bool instant);
    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static void Show() { engine::Log::Debug("MainSystemToolBar.Show"); }
    static void Hide() { engine::Log::Debug("MainSystemToolBar.Hide"); }
    static void SetCleanButtonVisible(bool state) {
        engine::Log::Debug(std::string("MainSystemToolBar.SetCleanButtonVisible(") + (state ? "true" : "false") +
                           ")");
    }
    // Ends the tool mode and the run, hides the scratch board and opens the menu of the mode.
    static void OnShowMenuButton();
};

}  // namespace TamselPuzzle
