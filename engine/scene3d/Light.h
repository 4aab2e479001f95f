// A light as data for the renderer: kind, colour and intensity (range for point and spot lights).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.f};
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;  // degrees, full cone
};

}  // namespace engine
