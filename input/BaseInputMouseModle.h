// The UI's input source override: stands a virtual cursor in for the mouse while the player steers with
// keys or a gamepad (ControlManager::UsingButtonControl), and the device's mouse otherwise.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/BaseInput.h"

namespace engine {
class EventSystem;
}

namespace TamselPuzzle::InputControl {

class BaseInputMouseModle : public engine::BaseInput {
  public:
    float _cursor_x = 0.f;
    float _cursor_y = 0.f;

    static BaseInputMouseModle* Inst() { return _inst; }

    // Becomes the instance, centres the cursor and installs itself in the current event system.
    void Awake() override;
    void OnDestroy() override;

    glm::vec2 mousePosition() const override;
    void SetMousePostion(float x, float y) {
        _cursor_x = x;
        _cursor_y = y;
    }

  private:
    static inline BaseInputMouseModle* _inst = nullptr;
    static inline engine::EventSystem* _standaloneInputModule = nullptr;
};

}  // namespace TamselPuzzle::InputControl
