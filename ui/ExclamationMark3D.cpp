// The mark's bob and spin.
#include "ui/ExclamationMark3D.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TamselPuzzle {

void ExclamationMark3D::Update() {
    const float t = engine::Time::time;
    // The sine runs from -1 to 1, so with floatDistance 0.07 z moves between -1.07 and -0.93.
    transform()->SetLocalPosition({0.f, 0.f, std::sin(t * 3.f) * floatDistance - 1.f});
    const glm::quat spin =
        glm::angleAxis(glm::radians(90.f * engine::Time::deltaTime), glm::normalize(_rotateAxis));
    // Multiplying on the right turns the mark about its own axis.
    transform()->SetLocalRotation(transform()->localRotation() * spin);
}

}  // namespace TamselPuzzle
