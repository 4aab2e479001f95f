// The run loop on a full field: one turn, and a long headless run.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/EditorCore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "levels/GameSceneManager.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/hex/HexGrid.h"
#include "world/objects/LandBlock.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"

using namespace TamselPuzzle;

namespace {

// 20 east-west rows of 20 straight pieces (400), three buildings a row (60), one train of 4 cars a row
// (20). Each row's ends meet the field's edge, so trains run out only after many turns; the long run
// restarts a run when they do.
struct FullField {
    std::unique_ptr<engine::Engine> eng;
    Land* land = nullptr;

    FullField() {
        engine::Log::SetQuiet(true);
        eng = std::make_unique<engine::Engine>();
        LevelManager::Mode = LevelEditorMode::Editor;
        WorldModels::RegisterAll();
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        sys->AddComponent<LevelManager>();
        sys->AddComponent<Global>()->LoadAssets();
        sys->AddComponent<MessageManager>();
        sys->AddComponent<GameSceneManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
        engine::GameObject::Create("Automaton")->AddComponent<AutomatonSystem>();
        eng->Step(1.f / 60.f);
        const StationType kinds[] = {StationType::ProduceA, StationType::Scale, StationType::Polish};
        for (int y = -10; y < 10; ++y) {
            for (int x = -10; x < 10; ++x) {
                LandBlock* b =
                    land->GetBlock({x, y}) ? land->GetBlock({x, y}) : land->AddNewBlock({x, y}, true);
                land->OverwriteTrack(b, TrackType::Straight, false, false)->RotateStartTo(4);
            }
            for (int k = 0; k < 3; ++k)
                land->AddStation(land->GetBlock({-6 + 5 * k, y}), kinds[k], 3, true, false);
            Train* t = land->AddTrain(land->GetTrackAt({-7, y}), true, false);
            for (int c = 1; c < 4; ++c) t->AddPart("TrainCabin", land->GetTrackAt({-7 - c, y}), true);
        }
    }
    ~FullField() {
        eng.reset();
        engine::Log::SetQuiet(false);
    }
    void Restart() {
        AutomatonSystem::NC_Go_Running();
        AutomatonSystem::NC_Run0();
    }
};

void BM_RunOneTurn(benchmark::State& state) {
    FullField field;
    field.Restart();
    AutomatonSystem& a = *AutomatonSystem::Inst;
    int turns = 0;
    for (auto _ : state) {
        // Between turns the game runs its frames (at least three polls a turn): tweens, routines and
        // delayed removals move on there, outside the turn's own cost.
        state.PauseTiming();
        if (++turns % 12 == 0) field.Restart();
        for (int f = 0; f < 3; ++f) field.eng->Step(1.f / 60.f);
        state.ResumeTiming();
        a._turnStart();
        for (float t = 0.f; t < 1.f; t += 0.25f) {
            a._tickProgress = t;
            a._placeMovingCars();
        }
        benchmark::DoNotOptimize(a._checkCollision());
        benchmark::DoNotOptimize(a._turnEnd());
    }
}
BENCHMARK(BM_RunOneTurn)->Unit(benchmark::kMicrosecond);

void BM_Headless1000Turns(benchmark::State& state) {
    FullField field;
    for (auto _ : state) {
        field.Restart();
        int turns = 0;
        engine::Time::deltaTime = 1.f / 60.f;
        while (turns < 1000) {
            int r = 0;
            while ((r = AutomatonSystem::NC_Run1()) == 0) {
            }
            if (r == 4)
                while ((r = AutomatonSystem::NC_Run2()) == 0) {
                }
            ++turns;
            if (r != 3) field.Restart();
        }
    }
    state.counters["turns_per_second"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Headless1000Turns)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
