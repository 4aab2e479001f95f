// The input source the UI event system reads the pointer and the mouse buttons from. The default answers
// with the device input; a derived component installed as the event system's input override can stand in
// something else (a virtual cursor).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class BaseInput : public Component {
  public:
    // Screen pixels, y from the bottom.
    virtual glm::vec2 mousePosition() const;
    // Buttons 0 left, 1 right, 2 middle.
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
};

}  // namespace engine
