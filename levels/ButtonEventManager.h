// UI bindings of the title's level buttons (component without state).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ButtonEventManager : public engine::Component {
  public:
    void SelectLevel(const std::string& levelName);
};

}  // namespace TamselPuzzle
