// What a ray hit: the nearest point on a collider, its outward normal and the distance along the ray.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};  // world space, unit length, facing the ray
    float distance = 0.f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace engine
