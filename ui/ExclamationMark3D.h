// A bobbing, turning 3D exclamation mark: it floats around one unit below its parent's origin along its
// own z axis and spins about `_rotateAxis` at 90 degrees a second of game time.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ExclamationMark3D : public engine::Component {
  public:
    glm::vec3 _rotateAxis{0.f, 0.f, 1.f};
    float floatDistance = 0.07f;

    void Update() override;
};

}  // namespace TamselPuzzle
