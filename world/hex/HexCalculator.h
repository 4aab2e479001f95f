// Converts between cells and positions in the grid's plane (corner up, rows along local y).
#pragma once

#include <glm/vec3.hpp>

#include "world/hex/HexCoordinates.h"
#include "world/hex/HexScale.h"

namespace HexMapTools {

class HexCalculator {
  public:
    HexCalculator() = default;
    explicit HexCalculator(HexScale hexScale) : hexScale(hexScale) {}

    HexScale hexScale;

    // Centre of a cell in the container's frame; z is always 0.
    glm::vec3 HexToLocalPosition(const HexCoordinates& coords) const;
    // The cell holding a position of the container's frame; z is ignored.
    HexCoordinates HexFromLocalPosition(const glm::vec3& pos) const;
};

}  // namespace HexMapTools
