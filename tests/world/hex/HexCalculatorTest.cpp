// Cell <-> local position on the grid plane, and the frame the ports' angles assume.
#include "world/hex/HexCalculator.h"

#include <gtest/gtest.h>

#include <cstring>

#include "world/Port.h"
#include "world/hex/HexUtility.h"

using HexMapTools::HexCalculator;
using HexMapTools::HexCoordinates;
using HexMapTools::HexScale;
using HexMapTools::HexUtility;

TEST(HexCalculator, SpacingOfUnitScale) {
    std::uint32_t bits;
    std::memcpy(&bits, &HexScale::InnerRadius, sizeof bits);
    EXPECT_EQ(bits, 0x3eddb3d7u);
    const glm::vec2 d = HexScale().Distance();
    EXPECT_FLOAT_EQ(d.x, 0.8660254f);
    EXPECT_FLOAT_EQ(d.y, 0.75f);

    const HexCalculator calc;
    const glm::vec3 p = calc.HexToLocalPosition({2, -1});
    EXPECT_FLOAT_EQ(p.x, 0.8660254f * 2 - 0.4330127f);
    EXPECT_FLOAT_EQ(p.y, -0.75f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST(HexCalculator, EveryFieldCellSurvivesRoundTrip) {
    for (const glm::vec2 scale : {glm::vec2(1, 1), glm::vec2(2.5f, 0.75f)}) {
        const HexCalculator calc{HexScale(scale)};
        int cells = 0;
        for (int r = 0; r < 20; ++r) {
            for (const HexCoordinates& c : HexUtility::GetRing({0, 0}, r)) {
                ASSERT_EQ(calc.HexFromLocalPosition(calc.HexToLocalPosition(c)), c) << c.ToString();
                ++cells;
            }
        }
        EXPECT_EQ(cells, 1141);
    }
}

TEST(HexCalculator, HeightIsIgnoredAndNearbyPointsStayInTheirCell) {
    const HexCalculator calc;
    for (float z : {0.0f, -0.4f, -4.0f, 123.0f})
        EXPECT_EQ(calc.HexFromLocalPosition({0, 0, z}), HexCoordinates(0, 0));
    // Points well inside a cell (0.35 of the way to a neighbour) map to that cell.
    for (int r = 0; r < 6; ++r) {
        for (const HexCoordinates& c : HexUtility::GetRing({0, 0}, r)) {
            const glm::vec3 centre = calc.HexToLocalPosition(c);
            for (const HexCoordinates& n : HexUtility::GetNeighbours(c)) {
                const glm::vec3 p = centre + 0.35f * (calc.HexToLocalPosition(n) - centre);
                EXPECT_EQ(calc.HexFromLocalPosition(p), c) << c.ToString();
            }
        }
    }
}

TEST(HexCalculator, StepInDirectionPointsIntoItsPortSector) {
    // Local x is world x and local y is world z, so a step towards neighbour p has the angle of port p.
    const HexCalculator calc;
    const glm::vec3 from = calc.HexToLocalPosition({1, 1});
    for (int p = 0; p < 6; ++p) {
        const glm::vec3 to = calc.HexToLocalPosition(HexUtility::GetNeighbour({1, 1}, p));
        EXPECT_EQ(TamselPuzzle::Port::RotationFrom2Pos({from.x, 0, from.y}, {to.x, 0, to.y}), p);
    }
}
