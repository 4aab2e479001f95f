// The wait panel ("Custom"/"WaitPanel"): a short text that hides itself after a while.
//
// Stand-in: keeps the text and time and shows the registered view; the panel's layout and its timed hide
// come with the game UI.
#pragma once

#include <string>

#include "engine/data/Localization.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class WaitPanel {
  public:
    static constexpr const char* kCategory = "Custom";
    static constexpr const char* kViewName = "WaitPanel";

    // A localisation key is shown translated.
    static void Setup(const std::string& displayText, float waitTime) {
        Text = engine::Localization::TryGet(displayText).value_or(displayText);
        Key = displayText;
        WaitTime = waitTime;
    }
    static void ShowView(bool instantAction) {
        ++ShowCount;
        engine::Views::Show(kCategory, kViewName, instantAction);
    }

    static inline std::string Key;
    static inline std::string Text;
    static inline float WaitTime = 0.f;
    static inline int ShowCount = 0;
};

}  // namespace TamselPuzzle
