// The bounding box of a model's mesh in the model's own frame, set by the code that builds the model.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ModelBounds : public engine::Component {
  public:
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};
    glm::vec3 size() const { return max - min; }
};

}  // namespace TamselPuzzle
