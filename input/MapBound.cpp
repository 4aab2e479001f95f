// Measuring the visible blocks of the map.
#include "input/MapBound.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

// Measures the box around the positions of the visible blocks and publishes it as a shared centre,
// two half extents and a radius. The measurement is static and needs no instance. A live component
// only adds debug markers: it shows or hides them on waking, and later measurements move them to
// the corners and the centre.
void MapBound::Awake() {
    _inst = this;
    for (engine::GameObject* marker : testObjects) {
        if (marker) marker->SetActive(debug);
    }
}

void MapBound::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

std::array<glm::vec3, 5> MapBound::GetLandBound() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float xMin = inf, xMax = -inf, zMin = inf, zMax = -inf;
    bool any = false;
    if (Land::Inst) {
        for (const auto& entry : Land::Inst->Blocks) {
            const LandBlock* block = entry.second;
            if (!block || !block->Visible) continue;
            const glm::vec3 p = block->transform()->position();
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            zMin = std::min(zMin, p.z);
            zMax = std::max(zMax, p.z);
            any = true;
        }
    }
    // Leaving here keeps the infinite start values from turning the radii and the centre into
    // non-finite numbers.
    if (!any) {
        engine::Log::Info("MapBound : no visible block, bound kept");
        return {};
    }
    // Taken from block positions, not their edges: x from 2 to 10 gives RadiusX 4 and a centre x
    // of 6, and a single block gives radius 0.
    RadiusX = (xMax - xMin) / 2.f;
    RadiusZ = (zMax - zMin) / 2.f;
    Radius = std::max(RadiusX, RadiusZ);
    Center = {xMin + RadiusX, 0.f, zMin + RadiusZ};
    const std::array<glm::vec3, 5> points = {glm::vec3(xMax, 0.f, zMax), glm::vec3(xMax, 0.f, zMin),
                                             glm::vec3(xMin, 0.f, zMax), glm::vec3(xMin, 0.f, zMin), Center};
    if (_inst && _inst->debug && _inst->testObjects.size() >= points.size()) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (_inst->testObjects[i]) _inst->testObjects[i]->transform()->SetPosition(points[i]);
        }
    }
    return points;
}

}  // namespace TamselPuzzle
