// A button's caption that greys out while the button cannot be pressed.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace OrvelGame {

class AntiButtonLabel : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text;
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 disableColor{1.f, 1.f, 1.f, 1.f};

    void Normal() { UpdateLabelState(false); }
    void Disable() { UpdateLabelState(true); }
    void UpdateLabelState(bool disable);
};

}  // namespace OrvelGame
