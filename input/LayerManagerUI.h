// The layer lock panel. Stand-in: shows and hides its view; the locks come with the input subsystem.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class LayerManagerUI : public GeneralViewPanel<LayerManagerUI> {
  public:
    static constexpr const char* kViewName = "Layer Manager Panel";
};

}  // namespace TamselPuzzle
