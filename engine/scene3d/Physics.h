// Raycasts against the colliders that take part now (enabled, on active objects), filtered by the
// layer mask of their objects' layers (bit n = layer n).
//
//   RaycastHit hit;
//   if (Physics::Raycast(cam->ScreenPointToRay(pos), 100.f, 1 << 10, hit)) use(hit.gameObject);
#pragma once

#include <limits>
#include <vector>

#include "engine/scene3d/Ray.h"
#include "engine/scene3d/RaycastHit.h"

namespace engine {

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = -1;

    // The nearest hit within maxDistance; false (hit untouched) on a miss.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
};

}  // namespace engine
