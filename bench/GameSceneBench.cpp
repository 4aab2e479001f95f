// The headless frame of the game scene in the editor with a full map: the engine's own walk of the scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "FullField.h"
#include "editor/EditorCore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

std::string GameState() {
    engine::GameObject* go = engine::GameObject::Find("Game Scene");
    auto* graph = go ? go->GetComponent<engine::FsmRunner>() : nullptr;
    return graph ? graph->CurrentState() : "";
}

void BM_GameSceneFrameFullMap(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dataDir = std::filesystem::temp_directory_path() / "tp_bench_game_scene";
    std::filesystem::remove_all(dataDir);
    engine::Paths::SetDataDir(dataDir);
    auto eng = std::make_unique<engine::Engine>();
    LevelManager::Mode = LevelEditorMode::Editor;
    EditorCore::TestMode = false;
    SceneBuilders::RegisterAll(false);
    engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
    for (int i = 0; i < 900 && GameState() != "Editing"; ++i) eng->Step(1.f / 60.f);
    if (GameState() != "Editing") {
        state.SkipWithError("the game scene did not reach editing");
        return;
    }
    // The whole field with 300 tracks, 40 buildings and 10 trains, as the loader bench builds it.
    Land* land = Land::Inst;
    BuildFullField(*land);
    // Tweens and placements of the new objects settle first.
    for (int i = 0; i < 120; ++i) eng->Step(1.f / 60.f);
    for (auto _ : state) eng->Step(1.f / 60.f);
    state.counters["objects"] = engine::SceneManager::ActiveScene()->ObjectCount();
    eng.reset();
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dataDir);
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_GameSceneFrameFullMap)->Unit(benchmark::kMicrosecond);

}  // namespace
