// The kit's own age-tip button: hidden outside its platforms and languages; a click opens the age tip.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"

namespace engine::ui {
class Button;
}

namespace OrvelGame::AntiAddiction {

class AgeTipButton : public AntiBaseObject {
  public:
    engine::Ref<engine::ui::Button> button;

  protected:
    void OnAwake() override;
    void OnStart() override;
};

}  // namespace OrvelGame::AntiAddiction
