// Base of the elements the player works (buttons, toggles, sliders, fields, dropdowns): they react only
// while interactable, that is `interactable` is set, they are active and enabled, and every canvas group
// above them lets them.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class Selectable : public Component {
  public:
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace engine::ui
