// Neighbours, directions, distances and the ring walk.
#include "world/hex/HexUtility.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using HexMapTools::HexCoordinates;
using HexMapTools::HexDirection;
using HexMapTools::HexUtility;

// The vectors are compared element by element, so the order of the walk is checked along with its
// cells. It starts one step past the corner (-1, 0) and ends on that corner, each step moving to
// an adjacent cell. Radius 0 gives the center alone, and a negative radius gives an empty ring
// instead of an error.
TEST(HexUtility, RingOneOrder) {
    const std::vector<HexCoordinates> expected{{-1, 1}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}};
    EXPECT_EQ(HexUtility::GetRing({0, 0}, 1), expected);
    EXPECT_EQ(HexUtility::GetRing({4, -2}, 0), std::vector<HexCoordinates>{HexCoordinates(4, -2)});
    EXPECT_TRUE(HexUtility::GetRing({0, 0}, -1).empty());
}

TEST(HexUtility, RingsHoldExactDistanceCellsOnce) {
    const HexCoordinates center{3, -7};
    std::set<std::pair<int, int>> seen;
    std::size_t total = 0;
    for (int r = 0; r < 20; ++r) {
        const auto ring = HexUtility::GetRing(center, r);
        // Six sides of r cells make 6r, except for radius 0, which is one cell.
        ASSERT_EQ(ring.size(), r == 0 ? 1u : 6u * r);
        if (r > 0) {
            EXPECT_EQ(ring.front(), center + HexCoordinates(-r, 1));
            EXPECT_EQ(ring.back(), center + HexCoordinates(-r, 0));
        }
        for (std::size_t i = 0; i < ring.size(); ++i) {
            EXPECT_EQ(HexUtility::Distance(center, ring[i]), r);
            if (i > 0) {
                EXPECT_EQ(HexUtility::Distance(ring[i - 1], ring[i]), 1);
            }
            seen.insert({ring[i].x, ring[i].y});
        }
        total += ring.size();
        // Radii 0 to 5 add up to 1 + 6 * (1 + 2 + 3 + 4 + 5) = 91 cells.
        if (r == 5) {
            EXPECT_EQ(total, 91u);
        }
    }
    EXPECT_EQ(total, 1141u);
    // The set drops repeats, so it matches the total of 1 + 6 * 190 = 1141 only if no cell turns
    // up twice, within a ring or across rings.
    EXPECT_EQ(seen.size(), 1141u);
}

TEST(HexUtility, DistanceIsSymmetric) {
    const HexCoordinates cells[] = {{0, 0}, {3, -5}, {-4, 2}, {7, 7}, {-2, -9}};
    for (const auto& a : cells) {
        for (const auto& b : cells) EXPECT_EQ(HexUtility::Distance(a, b), HexUtility::Distance(b, a));
    }
    // Three steps of (1, -1) and two of (0, -1) lead from the origin to (3, -5).
    EXPECT_EQ(HexUtility::Distance({3, -5}, {0, 0}), 5);
}

TEST(HexUtility, NeighboursAndDirections) {
    const HexCoordinates c{2, 2};
    const auto n = HexUtility::GetNeighbours(c);
    const HexCoordinates expected[] = {{2, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 2}, {1, 3}};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(n[d], expected[d]);
        EXPECT_EQ(HexUtility::GetNeighbour(c, static_cast<HexDirection>(d)), expected[d]);
        EXPECT_EQ(HexUtility::NeighbourToDirection(c, expected[d]), d);
        // Opposite directions undo each other.
        EXPECT_EQ(HexUtility::GetNeighbour(expected[d], (d + 3) % 6), c);
    }
    EXPECT_THROW(HexUtility::GetNeighbour(c, 6), std::out_of_range);
    EXPECT_THROW(HexUtility::GetNeighbour(c, -1), std::out_of_range);
}

TEST(HexUtility, NeighbourToDirectionRejectsNonNeighbours) {
    // In turn: a cell two steps away, the cell itself, and the offset (1, 1), which looks diagonal
    // but is not one of the six directions.
    for (const HexCoordinates other : {HexCoordinates(4, 2), HexCoordinates(2, 2), HexCoordinates(3, 3)}) {
        try {
            HexUtility::NeighbourToDirection({2, 2}, other);
            ADD_FAILURE() << other.ToString();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("Passed neighbour is not a real neighbour"),
                      std::string::npos);
            // The quote right after the word requires the message to end a quoted text with it,
            // which the first check does not cover.
            EXPECT_NE(std::string(e.what()).find("neighbour'"), std::string::npos);
        }
    }
}
