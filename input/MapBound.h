// The extent of the map's visible blocks: the rig's centre and the radius the pan stays within.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class MapBound : public engine::Component {
  public:
    // The last measurement, world units; Radius is 20 before the first one.
    static inline glm::vec3 Center{0.f};
    static inline float RadiusX = 0.f;
    static inline float RadiusZ = 0.f;
    static inline float Radius = 20.f;

    // Markers placed on the corners (0..3) and the centre (4) by each measurement, shown only with debug.
    std::vector<engine::GameObject*> testObjects;
    bool debug = false;

    void Awake() override;
    void OnDestroy() override;

    // Measures the visible blocks; the corners (xMax, zMax), (xMax, zMin), (xMin, zMax), (xMin, zMin) and
    // the centre, y 0. With no visible block the bound stays and five zero points come back.
    static std::array<glm::vec3, 5> GetLandBound();

  private:
    static inline MapBound* _inst = nullptr;
};

}  // namespace TamselPuzzle
