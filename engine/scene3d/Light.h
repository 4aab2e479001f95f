// A light as data for the renderer: kind, colour and intensity (range for point and spot lights).
// A directional light shines along its object's forward (+z); spot lights too, from their position.
#pragma once

#include <glm/glm.hpp>
#include <vector>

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

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
