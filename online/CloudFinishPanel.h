// The "Cloud Finish Panel" view. Stand-in: shows and hides the registered view; with no web service the
// score is only logged.
#pragma once

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class CloudFinishPanel {
  public:
    static constexpr const char* kViewName = "Cloud Finish Panel";

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static void UploadScore();
};

}  // namespace TamselPuzzle
