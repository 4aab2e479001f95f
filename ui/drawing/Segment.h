// One straight piece of a stroke, in screen coordinates.
#pragma once

#include <glm/glm.hpp>

namespace TamselPuzzle {

struct Segment {
    glm::vec2 Start{0.f};
    glm::vec2 End{0.f};
};

}  // namespace TamselPuzzle
