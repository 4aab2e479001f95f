/*
 * Tests a local-space ray against a box as three pairs of parallel faces that share one tNear/tFar
 * interval, and encloses the box in a sphere.
 */
#include "engine/scene3d/BoxCollider.h"

#include <limits>

namespace engine {

bool BoxCollider::_intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                                  glm::vec3& n) const {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        if (!_clipSlab(o, d, axes[i], center[i] - half[i], center[i] + half[i], tNear, tFar, n)) return false;
    }
    return _solidEntry(tNear, tFar, maxT, t);
}

bool BoxCollider::_localBounds(glm::vec3& c, float& radius) const {
    c = center;
    // Half the box's diagonal reaches the corners: size (2, 2, 1) gives 1.5.
    radius = glm::length(size) * 0.5f;
    return true;
}

}  // namespace engine
