// Neighbours, distances and rings on the hex map.
#include "world/hex/HexUtility.h"

#include <stdexcept>
#include <string>

namespace HexMapTools {

HexCoordinates HexUtility::GetNeighbour(const HexCoordinates& coords, int direction) {
    // Indexing the array is unchecked, so the range has to be tested first.
    if (direction < 0 || direction >= 6) {
        throw std::out_of_range("direction " + std::to_string(direction) +
                                " is not 0..5 (Parameter 'direction')");
    }
    return coords + Offsets[direction];
}

std::array<HexCoordinates, 6> HexUtility::GetNeighbours(const HexCoordinates& coords) {
    std::array<HexCoordinates, 6> out;
    for (int d = 0; d < 6; ++d) out[d] = coords + Offsets[d];
    return out;
}

int HexUtility::NeighbourToDirection(const HexCoordinates& coords, const HexCoordinates& neighbour) {
    const HexCoordinates delta = neighbour - coords;
    for (int d = 0; d < 6; ++d) {
        // Passing the same cell twice gives a zero delta, which matches no offset and ends in the
        // throw.
        if (Offsets[d] == delta) return d;
    }
    throw std::invalid_argument("Passed neighbour is not a real neighbour (Parameter 'neighbour')");
}

std::vector<HexCoordinates> HexUtility::GetRing(const HexCoordinates& center, int radius) {
    // The walk below would take no steps for radius 0 and miss the center itself.
    if (radius == 0) return {center};
    std::vector<HexCoordinates> ring;
    if (radius < 0) return ring;  // no cell is at a negative distance
    ring.reserve(static_cast<std::size_t>(radius) * 6);
    HexCoordinates cell = center + Offsets[static_cast<int>(HexDirection::W)] * radius;
    for (int d = 0; d < 6; ++d) {
        for (int i = 0; i < radius; ++i) {
            // Stepping before storing puts the starting corner last. For radius 1 around (0, 0)
            // the walk starts at (-1, 0), stores (-1, 1) first and closes the ring with (-1, 0).
            cell = cell + Offsets[d];
            ring.push_back(cell);
        }
    }
    return ring;
}

}  // namespace HexMapTools
