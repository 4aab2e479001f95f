// Speed of the hex path finder on the full field and of cell lookups in the block container.
#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/hex/HexContainer.h"
#include "world/hex/HexGrid.h"
#include "world/hex/HexPathFinder.h"
#include "world/hex/HexUtility.h"

using HexMapTools::HexCoordinates;
using HexMapTools::HexPathFinder;
using HexMapTools::HexUtility;

namespace {
constexpr int kFieldRadius = 19;  // rings 0..19: 1141 cells

struct Piece : engine::Component {};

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

// A present cell in the land's block container over the full field.
static void BM_HexContainerAtPresent(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine eng;
    engine::GameObject* land = engine::GameObject::Create("Land");
    auto* grid = land->AddComponent<HexMapTools::HexGrid>();
    grid->hexCalculator =
        std::make_shared<HexMapTools::HexCalculator>(HexMapTools::HexScale(), land->transform());
    HexMapTools::HexContainer<Piece> blocks(grid, true, false);
    std::vector<HexCoordinates> cells;
    for (int r = 0; r <= kFieldRadius; ++r) {
        for (const auto& c : HexUtility::GetRing({0, 0}, r)) {
            blocks.Insert(c, engine::GameObject::Create("block", land->transform())->AddComponent<Piece>());
            cells.push_back(c);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(blocks.At(cells[i]));
        i = (i + 97) % cells.size();
    }
}
BENCHMARK(BM_HexContainerAtPresent)->Repetitions(5)->ReportAggregatesOnly(true);
