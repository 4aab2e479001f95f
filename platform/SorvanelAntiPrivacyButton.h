// The title screen's privacy button: asks for the privacy consent (re-checking a registered player first).
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class SorvanelAntiPrivacyButton : public engine::Component {
  public:
    void Start() override;
    void OnClick();

    // The button beside the age-tip button, hidden until the platform services show it.
    static SorvanelAntiPrivacyButton* Build(engine::GameObject* parent);
};

}  // namespace TamselPuzzle
