// What a model part draws: a procedural mesh kind and a material with its paint colour.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ModelRenderer : public engine::Component {
  public:
    std::string mesh;                          // procedural mesh kind, e.g. "track_straight"
    std::string material;                      // material name of the global asset settings, e.g. "matTrack"
    glm::vec4 paintColor{1.f, 1.f, 1.f, 1.f};  // the material's "_PaintColor"
};

}  // namespace TamselPuzzle
