// Speed of the hex path finder on the full field and of cell lookups in the block map.
#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

#include "engine/core/OrderedDictionary.h"
#include "world/hex/HexPathFinder.h"
#include "world/hex/HexUtility.h"

using HexMapTools::HexCoordinates;
using HexMapTools::HexPathFinder;
using HexMapTools::HexUtility;

namespace {
constexpr int kFieldRadius = 19;  // rings 0..19: 1141 cells

float UnitCost(const HexCoordinates&, const HexCoordinates& to) {
    return to.Length() <= kFieldRadius ? 1.0f : std::numeric_limits<float>::infinity();
}
}  // namespace

// Corner to opposite corner of the field, as the editor's finders are configured.
static void BM_FindPathCornerToCorner(benchmark::State& state) {
    HexPathFinder finder(UnitCost, 1.0f, 0.5f, 10000);
    std::vector<HexCoordinates> path;
    const HexCoordinates start{-kFieldRadius, kFieldRadius};
    const HexCoordinates end{kFieldRadius, -kFieldRadius};
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(start, end, path));
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["iterations"] = finder.Iterations();
}
BENCHMARK(BM_FindPathCornerToCorner)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_FieldMapLookupPresent(benchmark::State& state) {
    engine::OrderedDictionary<HexCoordinates, int*> hexes;
    std::vector<HexCoordinates> cells;
    static int dummy = 0;
    for (int r = 0; r <= kFieldRadius; ++r) {
        for (const auto& c : HexUtility::GetRing({0, 0}, r)) {
            hexes.Set(c, &dummy);
            cells.push_back(c);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hexes.Find(cells[i]));
        i = (i + 97) % cells.size();
    }
}
BENCHMARK(BM_FieldMapLookupPresent)->Repetitions(5)->ReportAggregatesOnly(true);
