// Speed of a level switch: a full-field map rebuilt from its record (map check included), and its snapshot.
#include <benchmark/benchmark.h>

#include "FullField.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/MapValidator.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFormat.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexGrid.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

// A small editor scene put together by hand, without the game's scene builders: one object carries
// the managers, another the grid and the land. The engine member is constructed before the
// constructor's body runs, so the objects made there have a live engine; land is a plain pointer
// into that scene.
struct LoaderScene {
    LoaderScene() {
        engine::Log::SetQuiet(true);
        WorldModels::RegisterAll();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        sys->AddComponent<LevelManager>();
        sys->AddComponent<Global>()->LoadAssets();
        sys->AddComponent<SystemTool>();
        sys->AddComponent<AutomatonSystem>();
        sys->AddComponent<GoalManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
        // One frame lets the new components' Start run before a benchmark touches the land.
        eng.Step(1.f / 60.f);
    }

    // The whole field, 300 tracks (rings 1 outward), 40 buildings on them and 10 trains; as bytes read back,
    // so the record owns its tables like a map from a file.
    GameSaveData FullFieldRecord() {
        // The field stays in the scene after the record is taken, so a caller may also use this
        // for its side effect alone.
        BuildFullField(*land);
        return *SaveFormat::Decode<GameSaveData>(SaveFormat::Encode(SystemTool::GetSceneData()));
    }

    engine::Engine eng;
    Land* land = nullptr;
};

void BM_RebuildFullFieldFromRecord(benchmark::State& state) {
    LoaderScene s;
    const GameSaveData record = s.FullFieldRecord();
    for (auto _ : state) {
        // Emptying the land, the frame after it and the copy of the record stay off the clock. The
        // copy gives each pass an untouched input, whatever the load does to the one it gets.
        state.PauseTiming();
        s.land->Reset();
        s.eng.Step(1.f / 60.f);
        GameSaveData input = record;
        state.ResumeTiming();
        const bool built = SystemTool::LoadedGameDataToScene(input, false);
        benchmark::DoNotOptimize(built);
    }
    // Read after the last pass, these show what its rebuild made: the field is laid with 300
    // tracks and 10 trains, so smaller numbers mean that pieces got lost.
    state.counters["blocks"] = static_cast<double>(s.land->Blocks.Count());
    state.counters["tracks"] = static_cast<double>(s.land->TracksFlag.Count());
    state.counters["trains"] = static_cast<double>(s.land->TrainList.size());
}
BENCHMARK(BM_RebuildFullFieldFromRecord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ValidateFullFieldRecord(benchmark::State& state) {
    LoaderScene s;
    const GameSaveData record = s.FullFieldRecord();
    // The land is passed still holding the field that the record was taken from.
    for (auto _ : state) benchmark::DoNotOptimize(MapValidator::Validate(record, s.land).ok);
}
BENCHMARK(BM_ValidateFullFieldRecord)->Unit(benchmark::kMicrosecond);

void BM_SnapshotFullField(benchmark::State& state) {
    LoaderScene s;
    s.FullFieldRecord();
    // Each pass builds a whole record and frees it again, and both are in the time.
    for (auto _ : state) benchmark::DoNotOptimize(SystemTool::GetSceneData().Blocks.size());
}
BENCHMARK(BM_SnapshotFullField)->Unit(benchmark::kMicrosecond);

// The frame after a load works out which column sides the neighbours hide, for every block at once.
void BM_HiddenSidesOfFullField(benchmark::State& state) {
    LoaderScene s;
    s.FullFieldRecord();
    s.eng.Step(1.f / 60.f);
    for (auto _ : state) {
        // Marking every cell again gives each Update the whole field to work out; the marking is
        // part of the time.
        for (const auto& [cell, b] : s.land->Blocks) s.land->Faces.Changed(cell);
        s.land->Faces.Update(*s.land);
    }
}
BENCHMARK(BM_HiddenSidesOfFullField)->Unit(benchmark::kMillisecond);

}  // namespace
