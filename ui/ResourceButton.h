// A build tool button with a resource count. Stand-in: counts its refreshes; the button comes with the
// game UI.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ResourceButton : public engine::Component {
  public:
    void UpdateResUiState() { ++updateCount; }
    int updateCount = 0;
};

}  // namespace TamselPuzzle
