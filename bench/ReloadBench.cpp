// Loading one map again and again in the same game scene, as the editor's map load does: each load must
// cost what the first did. Reports the median of the first hundred loads beside that of the last hundred,
// in milliseconds of the thread's processor time (other programs' load does not count); they should agree
// within noise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Paths.h"
#include "levels/LevelManager.h"
#include "levels/NCM.h"
#include "levels/SceneBuilders.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kLoads = 1000;
constexpr std::size_t kWindow = 100;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The editor's map load, step by step as the game scene's graph runs it, with frames between the steps.
void LoadMapOnce(engine::Engine& eng) {
    NCM::Game_LoadMap1();
    for (int i = 0; i < 3; ++i) eng.Step(kFrame);
    NCM::Game_LoadMap2();
    NCM::Game_LoadMap3();
    for (int i = 0; i < 3; ++i) eng.Step(kFrame);
    NCM::Game_LoadMap4();
    eng.Step(kFrame);
}

// The laid-out field with 120 pieces of track, 30 shops and 10 trains on them, saved as a local map.
void SaveBenchMap() {
    Land& land = *Land::Inst;
    int tracks = 0;
    for (const auto& [cell, b] : land.Blocks) {
        if (cell == HexMapTools::HexCoordinates::Zero) continue;
        if (tracks++ == 120) break;
        land.OverwriteTrack(b, TrackType::Straight, false, false);
    }
    int n = 0;
    for (const auto& [cell, flag] : land.TracksFlag) {
        LandBlock* b = land.GetBlock(cell);
        const int k = n++;
        if (k < 30) {
            land.AddStation(b, static_cast<StationType>(static_cast<int>(StationType::Scale) + k % 11), 0,
                            false, false);
        } else if (k < 40) {
            land.AddTrain(b->GetTrack(), true, false);
        }
    }
    SystemTool::SaveData("bench", SystemTool::GetSceneData());
}

void BM_ReloadSameMap(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dataDir = std::filesystem::temp_directory_path() / "tp_reload_bench";
    std::filesystem::remove_all(dataDir);
    engine::Paths::SetDataDir(dataDir);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        engine::Engine eng;
        SceneBuilders::RegisterAll(false);
        LevelManager::Mode = LevelEditorMode::Editor;
        PlatformManager::Init();
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 120; ++i) eng.Step(kFrame);
        SaveBenchMap();
        SystemTool::Load(SystemTool::PlayerMapPath("bench"));
        for (int i = 0; i < kLoads; ++i) {
            const double t0 = ThreadMs();
            LoadMapOnce(eng);
            ms.push_back(ThreadMs() - t0);
        }
    }
    state.counters["first100_median_ms"] = Median({ms.begin(), ms.begin() + kWindow});
    state.counters["last100_median_ms"] = Median({ms.end() - kWindow, ms.end()});
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ReloadSameMap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
