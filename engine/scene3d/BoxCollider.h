// A box in the owner's local frame: a centre and a full size along local x, y and z.
#pragma once

#include "engine/scene3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

  protected:
    bool _intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                         glm::vec3& n) const override;
    bool _localBounds(glm::vec3& c, float& radius) const override;
};

}  // namespace engine
