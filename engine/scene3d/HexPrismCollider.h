// A hexagonal prism in the owner's local frame: a hexagon with a corner towards local +y in the x-y plane
// (the map's cell shape), extruded along local z. `outerRadius` is the centre-to-corner distance.
#pragma once

#include "engine/scene3d/Collider.h"

namespace engine {

class HexPrismCollider : public Collider {
  public:
    glm::vec3 center{0.f};
    float outerRadius = 0.5f;
    float height = 1.f;  // along local z, centred on center.z

  protected:
    bool _intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                         glm::vec3& n) const override;
    bool _localBounds(glm::vec3& c, float& radius) const override;
};

}  // namespace engine
