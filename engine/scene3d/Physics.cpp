/*
 * Answers ray queries by testing the ray against the colliders one after another. Both queries
 * skip colliders that are being destroyed or sit on an unwanted layer, and leave the geometry to
 * each collider's own Raycast. One carries the nearest hit along, the other gathers the hits and
 * sorts them.
 */
#include "engine/scene3d/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Collider.h"

namespace engine {
namespace {
bool InMask(const Collider* c, int layerMask) {
    int layer = c->gameObject()->layer();
    // Shifting by a count outside 0 to 31 would be undefined, so such a layer matches no mask, not
    // even -1.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    bool found = false;
    RaycastHit h;
    for (const Collider* c : Collider::All()) {
        if (c->IsDestroying() || c->gameObject()->IsDestroying() || !InMask(c, layerMask)) continue;
        // Narrowing the range to the best hit so far lets the broad phase drop farther colliders.
        if (c->Raycast(ray, found ? hit.distance : maxDistance, h) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastHit h;
    for (const Collider* c : Collider::All()) {
        if (c->IsDestroying() || c->gameObject()->IsDestroying() || !InMask(c, layerMask)) continue;
        if (c->Raycast(ray, maxDistance, h)) hits.push_back(h);
    }
    // The sort is stable, so hits at equal distance stay in collider order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
