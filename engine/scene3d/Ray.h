// A half-line in world space: an origin and a unit direction.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(_norm(d)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  private:
    static glm::vec3 _norm(const glm::vec3& d) {
        float len = glm::length(d);
        return len > 0.f ? d / len : glm::vec3(0.f);
    }
};

}  // namespace engine
