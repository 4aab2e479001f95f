// The handbook. Stand-in: shows and hides its view and logs the red-dot refresh; the pages come with
// the game UI.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class Handbook : public GeneralViewPanel<Handbook> {
  public:
    static constexpr const char* kViewName = "Handbook";

    static void UpdateRedDot() { engine::Log::Debug("Handbook.UpdateRedDot"); }
};

}  // namespace TamselPuzzle
