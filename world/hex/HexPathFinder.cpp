// A* search over hex cells that stops as soon as the end is first reached.
#include "world/hex/HexPathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "world/hex/HexUtility.h"

namespace HexMapTools {
namespace {

// Total order of floats with NaN first, so a NaN cost cannot break the heap.
int CompareCost(float a, float b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    // The three comparisons above all fail only when at least one side is NaN, so from here two
    // NaNs tie and a lone NaN sorts first.
    const bool an = std::isnan(a);
    const bool bn = std::isnan(b);
    if (an && bn) return 0;
    return an ? -1 : 1;
}

// NaN fails both comparisons, so the setters reject it along with values outside the range.
bool InUnitRange(float v) {
    return v >= 0.0f && v <= 1.0f;
}

}  // namespace

HexPathFinder::HexPathFinder(HexCostFunc hexCostFunc, float hexCostModifier, float heuristicWeight,
                             int maxIterations, HeuristicFunc heuristicFunc)
    : MaxIterations(maxIterations),
      frontier([](const Node& a, const Node& b) { return CompareCost(a.cost, b.cost); }, 32) {
    // Going through the setters gives constructor arguments the same checks and default heuristic
    // as later changes.
    HexCost(std::move(hexCostFunc));
    Heuristic(std::move(heuristicFunc));
    HexCostModifier(hexCostModifier);
    HeuristicWeight(heuristicWeight);
}

float HexPathFinder::DefaultHeuristic(const HexCoordinates& cell, const HexCoordinates& destination) {
    // Slightly above 1 so that ties between equal f-values lean towards the destination.
    return static_cast<float>(HexUtility::Distance(cell, destination)) * 1.00001f;
}

void HexPathFinder::HexCost(HexCostFunc f) {
    if (!f) throw std::invalid_argument("Value cannot be null. (Parameter 'hexCostFunc')");
    hexCost_ = std::move(f);
}

void HexPathFinder::Heuristic(HeuristicFunc f) {
    heuristic_ = f ? std::move(f) : HeuristicFunc(&HexPathFinder::DefaultHeuristic);
}

void HexPathFinder::HexCostModifier(float value) {
    if (!InUnitRange(value)) throw std::out_of_range("HexCostModifier must be within [0, 1]");
    hexCostModifier_ = value;
}

void HexPathFinder::HeuristicWeight(float value) {
    if (!InUnitRange(value)) throw std::out_of_range("HeuristicWeight must be within [0, 1]");
    heuristicWeight_ = value;
}

bool HexPathFinder::FindPath(const HexCoordinates& start, const HexCoordinates& end,
                             std::vector<HexCoordinates>& path) {
    cameFrom.clear();
    // Marks start as known, so a step back to it is compared with its cost of 0. The stored Zero
    // is never followed, because the walk back stops at start.
    cameFrom[start] = HexCoordinates::Zero;
    if (start == end) {
        path = {};
        return true;
    }

    // A search that ended early leaves nodes queued, and they must not leak into this one.
    frontier.Clear();
    frontier.Enqueue(Node{start, 0.0f});
    costSoFar.clear();
    costSoFar[start] = 0.0f;
    int best = HexUtility::Distance(start, end);
    HexCoordinates closest = start;
    iterations_ = 0;
    bool found = false;
    // The queue orders cells by (1 - weight) * path cost + weight * heuristic: weight 0 ignores
    // the heuristic, weight 1 ignores the path cost.
    const float stepWeight = 1.0f - heuristicWeight_;
    constexpr float kImpassable = std::numeric_limits<float>::infinity();

    while (frontier.Count() > 0 && !found) {
        if (iterations_ > MaxIterations) break;
        ++iterations_;
        const HexCoordinates current = frontier.Dequeue().coords;
        // A cell whose cost improves is queued again while its older entry stays. Reading the cost
        // from the table makes either entry expand with the best value known.
        const float g = costSoFar[current];

        const int distance = HexUtility::Distance(current, end);
        // The strict comparison keeps the earliest expanded cell among equally near ones.
        if (distance < best) {
            best = distance;
            closest = current;
        }

        for (const HexCoordinates& offset : HexUtility::Offsets) {
            const HexCoordinates next = current + offset;
            const float c = hexCost_(current, next);
            // Must come before the arithmetic: with a modifier of 0, infinity * 0 would give NaN
            // instead of a blocked step.
            if (c == kImpassable) continue;
            // The modifier blends a flat cost of 1 with the real cost. For c = 3, modifier 0.5 and
            // weight 0.5 the step adds 0.5 * (2 * 0.5 + 1) = 1.
            const float newCost = g + stepWeight * ((c - 1.0f) * hexCostModifier_ + 1.0f);
            auto known = cameFrom.find(next);
            if (known != cameFrom.end()) {
                if (costSoFar[next] <= newCost) continue;
                known->second = current;
            } else {
                cameFrom.emplace(next, current);
            }
            costSoFar[next] = newCost;
            frontier.Enqueue(Node{next, newCost + heuristicWeight_ * heuristic_(next, end)});
            // Set on discovery, not when end is dequeued, so the route found need not be the
            // cheapest.
            if (next == end) found = true;
        }
    }

    const HexCoordinates target = found ? end : closest;
    std::vector<HexCoordinates> result;
    // The step bound only matters for negative costs, which could close a loop of predecessors.
    const std::size_t maxSteps = cameFrom.size();
    // Predecessors lead from the target back to start, hence the reversal below. If closest is
    // still start, the list stays empty.
    for (HexCoordinates cell = target; cell != start && result.size() < maxSteps; cell = cameFrom[cell]) {
        result.push_back(cell);
    }
    std::reverse(result.begin(), result.end());
    path = std::move(result);
    return found;
}

}  // namespace HexMapTools
