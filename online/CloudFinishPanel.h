// The "Cloud Finish Panel" view. Stand-in: shows and hides the registered view; with no web service the
// score is only logged.
#pragma once

#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class CloudFinishPanel : public GeneralViewPanel<CloudFinishPanel> {
  public:
    static constexpr const char* kViewName = "Cloud Finish Panel";

    static void UploadScore();
};

}  // namespace TamselPuzzle
