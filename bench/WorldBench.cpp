// Speed of the map's initial field, its reset and a placement rule query.
#include <benchmark/benchmark.h>

#include "FullField.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/hex/HexGrid.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

// Sets up a map with no level behind it, for one benchmark run. The engine is a member, so it
// already exists when the constructor body creates the first GameObject, and it is destroyed
// together with the scene.
struct Scene {
    Scene() {
        engine::Log::SetQuiet(true);
        WorldModels::RegisterAll();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        sys->AddComponent<LevelManager>();
        sys->AddComponent<Global>()->LoadAssets();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
    }

    // 300 tracks (rings 1..10 in order), 40 buildings on straight pieces and 10 trains.
    void Populate() { BuildFullField(*land); }

    engine::Engine eng;
    Land* land = nullptr;
};

// Times InitLandBlocks alone. The call before the loop gives the first Reset a built field to
// clear, so the first pass starts like the later ones.
void BM_InitLandBlocks(benchmark::State& state) {
    Scene s;
    s.land->InitLandBlocks(false);
    for (auto _ : state) {
        state.PauseTiming();
        s.land->Reset();
        state.ResumeTiming();
        s.land->InitLandBlocks(false);
        benchmark::DoNotOptimize(s.land->Blocks.Count());
    }
}
BENCHMARK(BM_InitLandBlocks)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reset empties the map, so the field is filled again in each pass, with the clock stopped.
void BM_ResetFullField(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        state.PauseTiming();
        s.Populate();
        state.ResumeTiming();
        s.land->Reset();
        benchmark::DoNotOptimize(s.land->Blocks.Count());
    }
}
BENCHMARK(BM_ResetFullField)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Alternates between a cell with a track and a bare one, starting with the bare one, so both
// outcomes share the measured time. Rings 1 to 5 have 6 * (1+2+3+4+5) = 90 cells, well within the
// 300 tracks, while ring 15 lies outside the filled rings. Both blocks are looked up before the
// loop to keep GetBlock out of the timing.
void BM_CanBuildTrackOnLandblock(benchmark::State& state) {
    Scene s;
    s.Populate();
    LandBlock* track = s.land->GetBlock(HexMapTools::HexUtility::GetRing({0, 0}, 5)[3]);
    LandBlock* empty = s.land->GetBlock(HexMapTools::HexUtility::GetRing({0, 0}, 15)[3]);
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.land->CanBuildTrackOnLandblock(flip ? track : empty));
        flip = !flip;
    }
}
BENCHMARK(BM_CanBuildTrackOnLandblock)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
