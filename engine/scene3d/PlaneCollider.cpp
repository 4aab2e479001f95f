/*
 * Intersects a ray with a flat plane in the collider's local frame. The ray is first solved
 * against the endless plane, then the hit point is checked against the size limits. The bounding
 * sphere exists only when both directions are limited.
 */
#include "engine/scene3d/PlaneCollider.h"

#include <cmath>

namespace engine {
namespace {
// The two axes that bound the plane: those other than the normal's largest component.
void TangentAxes(const glm::vec3& normal, int& u, int& v) {
    glm::vec3 a = glm::abs(normal);
    // Ties go to x, then y. A normal of (0, 1, 0) gives main 1, so u is 0 (x) and v is 2 (z).
    int main = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    u = main == 0 ? 1 : 0;
    v = main == 2 ? 1 : 2;
}
}  // namespace

bool PlaneCollider::_intersectLocal(const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                                    glm::vec3& n) const {
    float len = glm::length(normal);
    if (len <= 0.f) return false;
    glm::vec3 nn = normal / len;
    float denom = glm::dot(d, nn);
    // A ray parallel to the plane would divide by almost zero below.
    if (std::fabs(denom) < 1e-9f) return false;
    float hitT = glm::dot(center - o, nn) / denom;
    if (hitT < 0.f || hitT > maxT) return false;
    glm::vec3 p = o + d * hitT - center;
    int u, v;
    TangentAxes(nn, u, v);
    if (size.x > 0.f && std::fabs(p[u]) > size.x * 0.5f) return false;
    if (size.y > 0.f && std::fabs(p[v]) > size.y * 0.5f) return false;
    t = hitT;
    n = nn;
    return true;
}

bool PlaneCollider::_localBounds(glm::vec3& c, float& radius) const {
    if (size.x <= 0.f || size.y <= 0.f) return false;
    c = center;
    // Half the diagonal: a size of 6 by 8 gives a radius of 5.
    radius = glm::length(size) * 0.5f;
    return true;
}

}  // namespace engine
