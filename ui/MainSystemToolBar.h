// The main system tool bar. Stand-in: nothing without the bar, which the game UI builds.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class MainSystemToolBar {
  public:
    // Shows the manual hint view; nothing without the bar.
    static void ShowManualHint(bool instant) {
        (void)instant;
        ++ManualHintCount;
    }
    // Calls so far (stand-in; tests read it).
    static inline int ManualHintCount = 0;

    // [sceneui] Its view "info bar" and the UI coordinator's calls (logged).
    static constexpr const char* kViewName = "info bar";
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
    static void OnShowMenuButton() { engine::Log::Debug("MainSystemToolBar.OnShowMenuButton"); }
};

}  // namespace TamselPuzzle
