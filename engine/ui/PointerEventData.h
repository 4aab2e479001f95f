// What the event system tells a handler about the pointer: positions in screen pixels, y from the bottom.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // moved since the last event
    glm::vec2 pressPosition{0.f};
    glm::vec2 scrollDelta{0.f};          // y > 0: the wheel turned away from the user
    int button = 0;                      // 0 left, 1 right, 2 middle
    GameObject* pointerEnter = nullptr;  // the top-most element under the pointer
};

}  // namespace engine
