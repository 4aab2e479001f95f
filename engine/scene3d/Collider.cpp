// Ray tests in the collider's local frame, a sphere broad phase in world space, and the registry.
#include "engine/scene3d/Collider.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Keeps the list of enabled colliders and tests one ray against one collider. Raycast rejects on
// the shape's bounding sphere, moves the ray into local space, lets the subclass's _intersectLocal
// find the entry, then converts the normal back to world space. A convex shape can build that
// entry test from _clipSlab, once per pair of faces, followed by _solidEntry.
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> all;
    return all;
}
constexpr float kParallel = 1e-9f;
}  // namespace

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

void Collider::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void Collider::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& all = Registry();
    // The last entry fills the gap, so removal needs no search but changes the order. If this
    // collider is itself last, its own index is rewritten here, so -1 must be set afterwards.
    Collider* last = all.back();
    all[static_cast<size_t>(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    registryIndex_ = -1;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (maxDistance < 0.f || ray.direction == glm::vec3(0.f)) return false;
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::mat3 m3(m);

    // The bounding sphere first: most colliders are far from the ray.
    glm::vec3 centre;
    float radius;
    if (_localBounds(centre, radius)) {
        // Squared length of the longest matrix column: radius 0.5 under scale (1, 2, 3) gives wr2
        // = 0.25 * 9 = 2.25, a world radius of 1.5.
        const float scale2 =
            std::max({glm::dot(m3[0], m3[0]), glm::dot(m3[1], m3[1]), glm::dot(m3[2], m3[2])});
        glm::vec3 wc = glm::vec3(m * glm::vec4(centre, 1.f));
        const float wr2 = radius * radius * scale2;
        glm::vec3 l = wc - ray.origin;
        // Distance along the ray to the point nearest the centre; this and d2 hold only for a unit
        // direction.
        float tca = glm::dot(l, ray.direction);
        float d2 = glm::dot(l, l) - tca * tca;
        if (d2 > wr2) return false;
        const float wr = std::sqrt(wr2);
        if (tca + wr < 0.f || tca - wr > maxDistance) return false;
    }
    const float det = glm::determinant(m3);
    // Written as a negated comparison so that a NaN determinant is rejected too.
    if (!(std::fabs(det) > 1e-12f)) return false;  // flattened to nothing

    // The ray's parameter is kept through the affine map, so local t is world distance.
    const glm::mat4 inv = glm::affineInverse(m);
    const glm::mat3 inv3(inv);
    glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.f));
    glm::vec3 d = inv3 * ray.direction;
    float t = 0.f;
    glm::vec3 n{0.f};
    if (!_intersectLocal(o, d, maxDistance, t, n)) return false;
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    glm::vec3 wn = glm::transpose(inv3) * n;
    float len = glm::length(wn);
    wn = len > 0.f ? wn / len : -ray.direction;
    if (glm::dot(wn, ray.direction) > 0.f) wn = -wn;
    hit.point = ray.GetPoint(t);
    hit.normal = wn;
    hit.distance = t;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = gameObject();
    return true;
}

bool Collider::_clipSlab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& axis, float lo, float hi,
                         float& tNear, float& tFar, glm::vec3& nearNormal) {
    float denom = glm::dot(d, axis);
    float num = glm::dot(o, axis);
    // A ray parallel to the slab never crosses its planes, so it passes only if it already lies
    // between them; this also avoids dividing by nearly zero.
    if (std::fabs(denom) < kParallel) return num >= lo && num <= hi;
    float tLo = (lo - num) / denom;
    float tHi = (hi - num) / denom;
    float enter = denom > 0.f ? tLo : tHi;
    float exit = denom > 0.f ? tHi : tLo;
    // The latest entry over all slabs is where the ray enters the solid, so only a later one
    // replaces the normal.
    if (enter > tNear) {
        tNear = enter;
        nearNormal = denom > 0.f ? -axis : axis;
    }
    tFar = std::min(tFar, exit);
    return tNear <= tFar;
}

bool Collider::_solidEntry(float tNear, float tFar, float maxT, float& t) {
    if (tFar < 0.f || tNear < 0.f || tNear > maxT) return false;
    t = tNear;
    return true;
}

}  // namespace engine
