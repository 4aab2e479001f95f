// Neighbours, distances and rings on the hex map.
#pragma once

#include <array>
#include <vector>

#include "world/hex/HexCoordinates.h"
#include "world/hex/HexDirection.h"

namespace HexMapTools {

class HexUtility {
  public:
    // Offsets by direction: NE, E, SE, SW, W, NW.
    static constexpr std::array<HexCoordinates, 6> Offsets{
        HexCoordinates{0, 1},  HexCoordinates{1, 0},  HexCoordinates{1, -1},
        HexCoordinates{0, -1}, HexCoordinates{-1, 0}, HexCoordinates{-1, 1},
    };

    static int Distance(const HexCoordinates& a, const HexCoordinates& b) { return (a - b).Length(); }

    static HexCoordinates GetNeighbour(const HexCoordinates& coords, HexDirection direction) {
        return GetNeighbour(coords, static_cast<int>(direction));
    }
    // direction 0..5; throws std::out_of_range otherwise.
    static HexCoordinates GetNeighbour(const HexCoordinates& coords, int direction);

    // The six neighbours in direction order.
    static std::array<HexCoordinates, 6> GetNeighbours(const HexCoordinates& coords);

    // The direction from coords to an adjacent cell; throws std::invalid_argument when it is not adjacent.
    static int NeighbourToDirection(const HexCoordinates& coords, const HexCoordinates& neighbour);

    // Cells at exactly radius from center: starting next to center + (-radius, 0) and walking NE, E, SE, SW,
    // W, NW radius steps each. Callers that search a ring take the first match in this order.
    static std::vector<HexCoordinates> GetRing(const HexCoordinates& center, int radius);
};

}  // namespace HexMapTools
