// The device input as the UI's default input source.
#include "engine/ui/BaseInput.h"

#include "engine/backend/Input.h"

namespace engine {

glm::vec2 BaseInput::mousePosition() const {
    return Input::mousePosition;
}
bool BaseInput::GetMouseButtonDown(int button) const {
    return Input::GetMouseButtonDown(button);
}
bool BaseInput::GetMouseButton(int button) const {
    return Input::GetMouseButton(button);
}
bool BaseInput::GetMouseButtonUp(int button) const {
    return Input::GetMouseButtonUp(button);
}

}  // namespace engine
