// A* search over hex cells that stops as soon as the end is first reached. One instance serves one search
// at a time; its tables are kept and cleared between searches.
//
//   HexPathFinder finder([](auto from, auto to) { return 1.0f; }, 1.0f, 0.5f, 10000);
//   std::vector<HexCoordinates> path;
//   bool found = finder.FindPath(start, end, path);  // path excludes start and ends at end (or nearest cell)
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "world/hex/HexCoordinates.h"
#include "world/hex/PriorityQueue.h"

namespace HexMapTools {

class HexPathFinder {
  public:
    // Cost of stepping from a cell to its neighbour; +infinity means impassable.
    using HexCostFunc = std::function<float(const HexCoordinates& start, const HexCoordinates& target)>;
    // Estimated cost from a cell to the path's destination.
    using HeuristicFunc = std::function<float(const HexCoordinates& cell, const HexCoordinates& destination)>;

    struct Node {
        HexCoordinates coords;
        float cost = 0.0f;
    };

    // Throws std::invalid_argument without a cost callback and std::out_of_range for a modifier or weight
    // outside [0, 1]. Without a heuristic the hex distance (slightly inflated) is used.
    HexPathFinder(HexCostFunc hexCostFunc, float hexCostModifier, float heuristicWeight, int maxIterations,
                  HeuristicFunc heuristicFunc = nullptr);

    // True when end was reached. path is a new list from the first step after start to end, or, on failure,
    // to the expanded cell nearest end (empty when none is nearer than start).
    bool FindPath(const HexCoordinates& start, const HexCoordinates& end, std::vector<HexCoordinates>& path);

    const HexCostFunc& HexCost() const { return hexCost_; }
    // Throws std::invalid_argument for an empty callback.
    void HexCost(HexCostFunc f);
    const HeuristicFunc& Heuristic() const { return heuristic_; }
    // An empty callback means the default heuristic.
    void Heuristic(HeuristicFunc f);

    float HexCostModifier() const { return hexCostModifier_; }
    // Throws std::out_of_range outside [0, 1]; the old value stays.
    void HexCostModifier(float value);
    float HeuristicWeight() const { return heuristicWeight_; }
    // Throws std::out_of_range outside [0, 1]; the old value stays.
    void HeuristicWeight(float value);

    int MaxIterations = 0;
    // Expansions made by the last search.
    int Iterations() const { return iterations_; }

    static float DefaultHeuristic(const HexCoordinates& cell, const HexCoordinates& destination);

  private:
    std::unordered_map<HexCoordinates, HexCoordinates> cameFrom;
    PriorityQueue<Node> frontier;
    std::unordered_map<HexCoordinates, float> costSoFar;
    HexCostFunc hexCost_;
    HeuristicFunc heuristic_;
    float hexCostModifier_ = 1.0f;
    float heuristicWeight_ = 0.5f;
    int iterations_ = 0;
};

}  // namespace HexMapTools
