/*
 * Intersects a ray with a hexagonal prism by treating it as the overlap of four slabs: three pairs
 * of side faces and the caps. Each slab narrows one shared interval, and what remains is the ray's
 * stretch inside the prism.
 */
#include "engine/scene3d/HexPrismCollider.h"

#include <cmath>
#include <limits>

namespace engine {

bool HexPrismCollider::_intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                                       glm::vec3& n) const {
    // Three pairs of side faces (normals of the flat sides of a corner-up hexagon) and the two caps.
    static const float kHalfRoot3 = std::sqrt(3.f) * 0.5f;
    static const glm::vec3 kAxes[4] = {{1, 0, 0}, {0.5f, kHalfRoot3, 0}, {-0.5f, kHalfRoot3, 0}, {0, 0, 1}};
    // Centre-to-side distance: outerRadius 0.5 gives about 0.433. Taking absolute values keeps
    // each slab's lower limit below its upper one for negative sizes.
    const float apothem = std::fabs(outerRadius) * kHalfRoot3;
    const float halfHeight = std::fabs(height) * 0.5f;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
        float c = glm::dot(center, kAxes[i]);
        float half = i < 3 ? apothem : halfHeight;
        if (!_clipSlab(o, d, kAxes[i], c - half, c + half, tNear, tFar, n)) return false;
    }
    return _solidEntry(tNear, tFar, maxT, t);
}

bool HexPrismCollider::_localBounds(glm::vec3& c, float& radius) const {
    c = center;
    float r = std::fabs(outerRadius);
    float h = std::fabs(height) * 0.5f;
    // Reaches the cap corners: radius 0.5 and height 1 give sqrt(0.25 + 0.25), about 0.707.
    radius = std::sqrt(r * r + h * h);
    return true;
}

}  // namespace engine
