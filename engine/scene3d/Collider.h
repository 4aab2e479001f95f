// Base of the colliders that rays hit. A collider takes part while it is enabled on an active object;
// its layer is its object's layer. Shapes are defined in the object's local frame, so rotated, scaled and
// mirrored (negative scale) objects are hit where they are drawn.
//
// A ray that starts inside a solid collider does not hit it.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene3d/Ray.h"
#include "engine/scene3d/RaycastHit.h"

namespace engine {

class Collider : public Component {
  public:
    // The nearest hit of this collider within maxDistance (world units); false on a miss.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    void OnEnable() override;
    void OnDisable() override;

    // The colliders that take part in raycasts now, in the order they were enabled (swap-removal).
    static const std::vector<Collider*>& All();

  protected:
    // Entry of the local ray o + t·d (d not unit) in [0, maxT]; n is the outward local normal there.
    virtual bool _intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                                 glm::vec3& n) const = 0;
    // A local bounding sphere for the broad phase; false when the shape is unbounded.
    virtual bool _localBounds(glm::vec3& centre, float& radius) const = 0;

    // Narrows [tNear, tFar] to lo <= dot(o + t·d, axis) <= hi, tracking the entry face's normal.
    static bool _clipSlab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& axis, float lo, float hi,
                          float& tNear, float& tFar, glm::vec3& nearNormal);
    // Turns the clipped interval of a convex solid into a hit: none when the ray starts inside.
    static bool _solidEntry(float tNear, float tFar, float maxT, float& t);

  private:
    int registryIndex_ = -1;
};

}  // namespace engine
