// Port arithmetic and the angle sectors.
#include "world/Port.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"

using TamselPuzzle::Port;

// Pins Port's static functions on the directions 0 to 5. One-argument functions are compared with
// full tables, two-argument ones with spot values and a sweep over all 36 pairs. Angles are probed
// at the sector borders, and the last test goes from world positions to ports that agree with
// those sectors.
TEST(Port, UnaryTables) {
    struct Op {
        const char* name;
        int (*f)(int);
        int expected[6];
    };
    const Op ops[] = {
        {"GetOpposite", Port::GetOpposite, {3, 4, 5, 0, 1, 2}},
        {"GetReflect", Port::GetReflect, {0, 5, 4, 3, 2, 1}},
        {"GetConnerOpposite", Port::GetConnerOpposite, {2, 3, 4, 5, 0, 1}},
        {"GetConnerConnectRight", Port::GetConnerConnectRight, {2, 3, 4, 5, 0, 1}},
        {"GetConnerConnectLeft", Port::GetConnerConnectLeft, {4, 5, 0, 1, 2, 3}},
        {"GetConnerReflect", Port::GetConnerReflect, {4, 5, 0, 1, 2, 3}},
    };
    for (const auto& op : ops) {
        for (int p = 0; p < 6; ++p) EXPECT_EQ(op.f(p), op.expected[p]) << op.name << "(" << p << ")";
    }
}

TEST(Port, BinaryCases) {
    // A negative step has to wrap upwards: 0 - 1 gives 5, where a bare C++ % would leave -1.
    EXPECT_EQ(Port::Offset(0, -1), 5);
    EXPECT_EQ(Port::Offset(2, -6), 2);
    EXPECT_EQ(Port::Offset(5, 4), 3);
    // The three results equal first minus second minus 3, so the opposite pair (4, 1) scores 0.
    EXPECT_EQ(Port::ConnectDistance(0, 0), -3);
    EXPECT_EQ(Port::ConnectDistance(4, 1), 0);
    EXPECT_EQ(Port::ConnectDistance(5, 0), 2);
    EXPECT_TRUE(Port::IsSameDirection(1, 4));
    EXPECT_TRUE(Port::IsSameDirection(2, 2));
    EXPECT_FALSE(Port::IsSameDirection(1, 3));

    for (int to = 0; to < 6; ++to) {
        for (int from = 0; from < 6; ++from) {
            // The + 6 is needed because % keeps the sign: from 0 to 5 gives -5, then 1, a
            // neighbour.
            const int turn = ((from - to) % 6 + 6) % 6;  // 2, 3, 4 connect: 2 left, 4 right
            EXPECT_EQ(Port::CanConnect(from, to), turn >= 2 && turn <= 4) << from << "," << to;
            EXPECT_EQ(Port::CanConnectLeft(from, to), turn == 2);
            EXPECT_EQ(Port::CanConnectRight(from, to), turn == 4);
            EXPECT_EQ(Port::IsNeighbour(to, from), turn == 1 || turn == 5);
        }
    }
}

TEST(Port, FromAngleSectors) {
    struct Case {
        float angle;
        int port;
    };
    // Each sector owns its lower edge: 30 is port 0, while 29.99 is still port 1. Port 4 spans the
    // seam, so 180 and -180 agree.
    const Case cases[] = {
        {30, 0},      {89.9f, 0}, {-30, 1}, {0, 1},    {29.99f, 1},   {-90, 2}, {-30.01f, 2}, {-150, 3},
        {-90.01f, 3}, {150, 4},   {180, 4}, {-180, 4}, {-150.01f, 4}, {90, 5},  {149.9f, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Port::FromAngle(c.angle), c.port) << c.angle;

    engine::LogCapture cap;
    EXPECT_EQ(Port::FromAngle(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_TRUE(cap.Contains("wrong angle"));
    // Infinity lands in port 4 without a message, so the count stays at the one from NaN.
    EXPECT_EQ(Port::FromAngle(std::numeric_limits<float>::infinity()), 4);
    EXPECT_EQ(cap.Count("wrong angle"), 1);
}

TEST(Port, RotationFrom2PosUsesWorldXZ) {
    const glm::vec3 o{1, 5, 1};
    EXPECT_EQ(Port::RotationFrom2Pos(o, o + glm::vec3(1, 0, 0)), 1);
    EXPECT_EQ(Port::RotationFrom2Pos(o, o + glm::vec3(1, -3, 1.7f)), 0);
    EXPECT_EQ(Port::RotationFrom2Pos(o, o + glm::vec3(-1, 9, 0)), 4);
    EXPECT_EQ(Port::RotationFrom2Pos(o, o + glm::vec3(-0.5f, 0, -0.87f)), 3);
}
