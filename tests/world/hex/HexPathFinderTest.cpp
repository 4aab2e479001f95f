// A* on the 20-ring field: found paths, failures, the stop at the first reach of the end, the cap.
#include "world/hex/HexPathFinder.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "world/hex/HexUtility.h"

using HexMapTools::HexCoordinates;
using HexMapTools::HexPathFinder;
using HexMapTools::HexUtility;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kFieldRadius = 19;  // rings 0..19: 1141 cells

bool InField(const HexCoordinates& c) {
    return c.Length() <= kFieldRadius;
}

float UnitCost(const HexCoordinates&, const HexCoordinates& to) {
    return InField(to) ? 1.0f : kInf;
}

// Each step is adjacent, the first leaves start.
void ExpectContiguous(const HexCoordinates& start, const std::vector<HexCoordinates>& path) {
    HexCoordinates prev = start;
    for (const auto& c : path) {
        EXPECT_EQ(HexUtility::Distance(prev, c), 1) << c.ToString();
        prev = c;
    }
}
}  // namespace

TEST(HexPathFinder, UnitCostPathIsShortestAcrossField) {
    HexPathFinder finder(UnitCost, 1.0f, 0.5f, 10000);
    struct Case {
        HexCoordinates start, end;
    };
    const Case cases[] = {
        {{-19, 0}, {19, 0}}, {{0, -19}, {0, 19}}, {{-19, 19}, {19, -19}}, {{0, 0}, {3, -5}}};
    for (const auto& c : cases) {
        std::vector<HexCoordinates> path{{99, 99}};
        ASSERT_TRUE(finder.FindPath(c.start, c.end, path));
        ASSERT_EQ(static_cast<int>(path.size()), HexUtility::Distance(c.start, c.end));
        EXPECT_EQ(path.back(), c.end);
        ExpectContiguous(c.start, path);
    }
}

TEST(HexPathFinder, SameCellAndImpassableEverywhere) {
    HexPathFinder open(UnitCost, 1.0f, 0.5f, 10000);
    std::vector<HexCoordinates> path{{1, 1}};
    EXPECT_TRUE(open.FindPath({2, 3}, {2, 3}, path));
    EXPECT_TRUE(path.empty());

    HexPathFinder blocked([](auto&, auto&) { return kInf; }, 1.0f, 0.5f, 10000);
    path = {{1, 1}};
    EXPECT_FALSE(blocked.FindPath({0, 0}, {5, 0}, path));
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(blocked.Iterations(), 1);
}

TEST(HexPathFinder, WalledOffEndGivesPathToNearestReachableCell) {
    const HexCoordinates end{6, 0};
    // The end and its ring are walls.
    auto cost = [&](const HexCoordinates&, const HexCoordinates& to) {
        return InField(to) && HexUtility::Distance(to, end) > 1 ? 1.0f : kInf;
    };
    HexPathFinder finder(cost, 1.0f, 0.5f, 10000);
    std::vector<HexCoordinates> path;
    EXPECT_FALSE(finder.FindPath({-6, 0}, end, path));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(HexUtility::Distance(path.back(), end), 2);
    ExpectContiguous({-6, 0}, path);
    EXPECT_GE(finder.Iterations(), 1141 - 7);  // every reachable cell expanded, some more than once

    // Nothing nearer than start is reachable: empty path.
    HexPathFinder boxed(
        [](const HexCoordinates&, const HexCoordinates& to) { return to.Length() <= 1 ? 1.0f : kInf; }, 1.0f,
        0.5f, 10000);
    EXPECT_FALSE(boxed.FindPath({0, 0}, {10, 0}, path));
    EXPECT_EQ(path, std::vector<HexCoordinates>{HexCoordinates(1, 0)});
    EXPECT_FALSE(boxed.FindPath({1, 0}, {10, 0}, path));
    EXPECT_TRUE(path.empty());
}

TEST(HexPathFinder, StopsWhenEndIsFirstEnqueued) {
    // The only two-step route into the end is very expensive; a search that waited for the end to be
    // dequeued would take the cheap three-step detour instead.
    const HexCoordinates end{2, 0};
    auto cost = [&](const HexCoordinates& from, const HexCoordinates& to) {
        return from == HexCoordinates(1, 0) && to == end ? 100.0f : 1.0f;
    };
    HexPathFinder finder(cost, 1.0f, 0.0f, 10000);
    std::vector<HexCoordinates> path;
    EXPECT_TRUE(finder.FindPath({0, 0}, end, path));
    EXPECT_EQ(path, (std::vector<HexCoordinates>{{1, 0}, {2, 0}}));
}

TEST(HexPathFinder, IterationCapAllowsOneExtraExpansion) {
    HexPathFinder finder(UnitCost, 1.0f, 0.5f, 0);
    std::vector<HexCoordinates> path;
    EXPECT_FALSE(finder.FindPath({0, 0}, {10, 0}, path));
    EXPECT_EQ(finder.Iterations(), 1);
    EXPECT_TRUE(path.empty());

    finder.MaxIterations = 3;
    EXPECT_FALSE(finder.FindPath({0, 0}, {10, 0}, path));
    EXPECT_EQ(finder.Iterations(), 4);
    ASSERT_FALSE(path.empty());
    EXPECT_LT(HexUtility::Distance(path.back(), {10, 0}), 10);
    ExpectContiguous({0, 0}, path);

    // A reused finder gives the same answer after a capped search.
    finder.MaxIterations = 10000;
    EXPECT_TRUE(finder.FindPath({0, 0}, {10, 0}, path));
    EXPECT_EQ(path.size(), 10u);
}

TEST(HexPathFinder, CostModifierAndCustomHeuristic) {
    // With modifier 0 every passable step costs the same, so a costly straight row is still taken.
    auto cost = [](const HexCoordinates&, const HexCoordinates& to) { return to.y == 0 ? 50.0f : 1.0f; };
    int heuristicCalls = 0;
    HexPathFinder finder(cost, 0.0f, 0.5f, 10000, [&](const HexCoordinates& c, const HexCoordinates& d) {
        ++heuristicCalls;
        return static_cast<float>(HexUtility::Distance(c, d));
    });
    std::vector<HexCoordinates> path;
    EXPECT_TRUE(finder.FindPath({0, 0}, {4, 0}, path));
    EXPECT_EQ(path.size(), 4u);
    EXPECT_GT(heuristicCalls, 0);
}

TEST(HexPathFinder, ArgumentErrors) {
    EXPECT_THROW(HexPathFinder(nullptr, 1.0f, 0.5f, 10), std::invalid_argument);
    EXPECT_THROW(HexPathFinder(UnitCost, 1.5f, 0.5f, 10), std::out_of_range);
    EXPECT_THROW(HexPathFinder(UnitCost, 1.0f, -0.1f, 10), std::out_of_range);

    HexPathFinder finder(UnitCost, 0.25f, 0.75f, 10);
    EXPECT_THROW(finder.HexCostModifier(-0.01f), std::out_of_range);
    EXPECT_THROW(finder.HeuristicWeight(1.01f), std::out_of_range);
    EXPECT_THROW(finder.HeuristicWeight(std::numeric_limits<float>::quiet_NaN()), std::out_of_range);
    EXPECT_EQ(finder.HexCostModifier(), 0.25f);
    EXPECT_EQ(finder.HeuristicWeight(), 0.75f);
    try {
        finder.HexCostModifier(2.0f);
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("HexCostModifier"), std::string::npos);
    }
    EXPECT_EQ(HexPathFinder::DefaultHeuristic({0, 0}, {3, 0}), 3.0f * 1.00001f);
    EXPECT_THROW(finder.HexCost(nullptr), std::invalid_argument);
    finder.Heuristic(nullptr);  // back to the default rather than a call through nothing
    std::vector<HexCoordinates> path;
    EXPECT_TRUE(finder.FindPath({0, 0}, {2, 0}, path));
}
