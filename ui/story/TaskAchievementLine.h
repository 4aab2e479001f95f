// One achievement line of the task area: its icon and text.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class TaskAchievementLine : public engine::Component {
  public:
    engine::ui::Button* iconButton = nullptr;
    engine::ui::Text* infoText = nullptr;
};

}  // namespace TamselPuzzle
