// The map bound: the extent of the visible blocks, and the rig recentred on it.
#include <algorithm>
#include <limits>

#include "CameraFixture.h"
#include "world/hex/HexUtility.h"

TEST_F(CameraTest, MapBoundMeasuresTheVisibleBlocksOnTheFloor) {
    const std::vector<TamselPuzzle::LandBlock*> shown = {Block({0, 0}), Block({4, 0}), Block({0, 3}),
                                                         Block({-2, 1}, 5)};
    Block({9, -9})->Visible = false;
    float xMin = std::numeric_limits<float>::max(), xMax = -xMin, zMin = xMin, zMax = -xMin;
    for (auto* b : shown) {
        const glm::vec3 p = b->transform()->position();
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
    }
    ASSERT_GT(zMax - zMin, 1.f) << "cells spread over the world's x/z floor";

    const auto points = MapBound::GetLandBound();
    ExpectNear(points[0], {xMax, 0.f, zMax}, 1e-4f, "corner 0");
    ExpectNear(points[1], {xMax, 0.f, zMin}, 1e-4f, "corner 1");
    ExpectNear(points[2], {xMin, 0.f, zMax}, 1e-4f, "corner 2");
    ExpectNear(points[3], {xMin, 0.f, zMin}, 1e-4f, "corner 3");
    ExpectNear(points[4], {(xMin + xMax) / 2.f, 0.f, (zMin + zMax) / 2.f}, 1e-4f, "centre");
    EXPECT_FLOAT_EQ(MapBound::RadiusX, (xMax - xMin) / 2.f);
    EXPECT_FLOAT_EQ(MapBound::RadiusZ, (zMax - zMin) / 2.f);
    EXPECT_FLOAT_EQ(MapBound::Radius, std::max(MapBound::RadiusX, MapBound::RadiusZ));

    // Recentring: the rig moves to the centre, the pan is pulled inside the radius, the dolly frames the map.
    rig->cameraOrbitObject->SetLocalPosition({100.f, 0.f, 0.f});
    CameraControler::AnimateToMapCenter(1.f);
    Run(1.f);
    const glm::vec3 sys = rig->cameraSystemObject->position();
    EXPECT_NEAR(sys.x, MapBound::Center.x, 1e-3f);
    EXPECT_NEAR(sys.z, MapBound::Center.z, 1e-3f);
    ExpectNear(rig->cameraOrbitObject->localPosition(), {MapBound::Radius, 0.f, 0.f}, 1e-3f, "orbit clamped");
    EXPECT_GT(Dolly(), -80.f) << "a few blocks are seen from nearer than a full field";
}

// From the start framing, the visible blocks fill most of the view in its tighter direction and none leaves
// it, for a small island and a full field alike; hidden blocks far away do not count. An island smaller than
// the view at the nearest zoom is seen from that nearest distance.
TEST_F(CameraTest, StartFramingFillsTheViewWithTheVisibleMap) {
    for (int rings : {2, 5, 8, 20}) {
        SCOPED_TRACE(rings);
        land->Reset();
        Frames(1);
        std::vector<TamselPuzzle::LandBlock*> shown;
        for (int r = 0; r < rings; ++r) {
            for (const auto& c : HexMapTools::HexUtility::GetRing(HexMapTools::HexCoordinates::Zero, r))
                shown.push_back(Block(c));
        }
        Block({40, -40})->Visible = false;
        CameraControler::ResetCamera();
        CameraControler::AnimateToMapCenter(1.f);
        Run(1.f);
        ASSERT_GE(Dolly(), CameraControler::ZoomDistanceMin);
        ASSERT_LE(Dolly(), CameraControler::ZoomDistanceMax);

        glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (auto* b : shown) {
            const glm::vec3 p = b->transform()->position();
            for (const glm::vec3& edge : {p + glm::vec3(0.5f, 0.f, 0.f), p - glm::vec3(0.5f, 0.f, 0.f),
                                          p + glm::vec3(0.f, 0.f, 0.5f), p - glm::vec3(0.f, 0.f, 0.5f)}) {
                const glm::vec3 v = camera->WorldToViewportPoint(edge);
                ASSERT_GT(v.z, 0.f) << "in front of the camera";
                lo = glm::min(lo, glm::vec2(v)), hi = glm::max(hi, glm::vec2(v));
            }
        }
        EXPECT_GE(lo.x, 0.f);
        EXPECT_GE(lo.y, 0.f);
        EXPECT_LE(hi.x, 1.f);
        EXPECT_LE(hi.y, 1.f);
        const glm::vec2 extent = hi - lo;
        if (rings == 2) {
            EXPECT_FLOAT_EQ(Dolly(), CameraControler::ZoomDistanceMax);
        } else {
            EXPECT_GT(std::max(extent.x, extent.y), 0.7f) << "the map fills most of the view";
        }
    }
}

TEST_F(CameraTest, OneVisibleBlockHasRadiusZeroAndNoneKeepsTheLastBound) {
    auto* only = Block({2, -1}, 3);
    auto* hidden = Block({5, 5});
    hidden->Visible = false;
    MapBound::GetLandBound();
    const glm::vec3 p = only->transform()->position();
    EXPECT_FLOAT_EQ(MapBound::Radius, 0.f);
    ExpectNear(MapBound::Center, {p.x, 0.f, p.z}, 1e-4f, "centre on the block");

    only->Visible = false;
    const auto points = MapBound::GetLandBound();
    for (const glm::vec3& q : points) ExpectNear(q, glm::vec3(0.f), 0.f, "zero points");
    EXPECT_FLOAT_EQ(MapBound::Radius, 0.f);
    ExpectNear(MapBound::Center, {p.x, 0.f, p.z}, 1e-4f, "bound kept");
}
