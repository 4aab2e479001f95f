// Converts between cells and positions in the grid's plane (corner up, rows along local y), and through the
// optional container transform to world positions.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "world/hex/HexCoordinates.h"
#include "world/hex/HexScale.h"

namespace HexMapTools {

class HexCalculator {
  public:
    HexCalculator() = default;
    explicit HexCalculator(HexScale hexScale, engine::Transform* container = nullptr) : hexScale(hexScale) {
        SetContainer(container);
    }

    HexScale hexScale;

    // The transform in whose local frame the grid lies; null when none is set or it was destroyed.
    engine::Transform* Container() const { return containerObject_ ? container_ : nullptr; }
    void SetContainer(engine::Transform* container) {
        container_ = container;
        containerObject_ = container ? container->gameObject() : nullptr;
    }

    // Centre of a cell in the container's frame; z is always 0.
    glm::vec3 HexToLocalPosition(const HexCoordinates& coords) const;
    // The cell holding a position of the container's frame; z is ignored.
    HexCoordinates HexFromLocalPosition(const glm::vec3& pos) const;
    // World position of a cell's centre (the local position itself without a container).
    glm::vec3 HexToPosition(const HexCoordinates& coords) const;
    // The cell under a world position.
    HexCoordinates HexFromPosition(const glm::vec3& pos) const;

  private:
    engine::Transform* container_ = nullptr;
    engine::Ref<engine::GameObject> containerObject_;  // watches the container's lifetime
};

}  // namespace HexMapTools
