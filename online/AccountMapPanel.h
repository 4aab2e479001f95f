// The "Cloud Map Manage Panel" view. Stand-in: shows and hides the registered view.
#pragma once

#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class AccountMapPanel : public GeneralViewPanel<AccountMapPanel> {
  public:
    static constexpr const char* kViewName = "Cloud Map Manage Panel";
};

}  // namespace TamselPuzzle
