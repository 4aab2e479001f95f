// The title screen's age-rating button: opens the age tip (re-checking a registered player first).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
}

namespace TamselPuzzle {

class SorvanelAgeTipButton : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> button;

    void Start() override;
    void OnClick();

    // The button at the title's top-left corner, hidden until the platform services show it.
    static SorvanelAgeTipButton* Build(engine::GameObject* parent);
};

}  // namespace TamselPuzzle
