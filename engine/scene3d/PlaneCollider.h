// A flat, two-sided plane in the owner's local frame through `center`, perpendicular to `normal`
// (default: the local x-z plane). `size` bounds it along the two local axes other than the normal's
// main axis, in axis order (x-z for a y normal, x-y for a z normal, y-z for an x normal); a zero or
// negative component leaves that direction unbounded.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene3d/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
  public:
    glm::vec3 center{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 size{0.f};

  protected:
    bool _intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                         glm::vec3& n) const override;
    bool _localBounds(glm::vec3& c, float& radius) const override;
};

}  // namespace engine
