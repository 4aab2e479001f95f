// Speed of the desktop pointer control on the full field: one frame of its three rays and input, and a
// track line dragged over 30 cells with the preview rebuilt at each cell.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/TrackDrawer.h"
#include "engine/backend/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/scene3d/Camera.h"
#include "input/MouseUX.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

using namespace TamselPuzzle;

namespace {

// The desktop game scene in the editor with all 20 rings of blocks shown.
struct FullField {
    // The data folder is set before the scene loads, so that what the game keeps there stays in a
    // temporary folder. The 400 frames, about 6.7 seconds of game time, let the scene's start run
    // its course before the blocks are laid.
    FullField() {
        engine::Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() / "tp_pointer_bench";
        engine::Paths::SetDataDir(dir);
        SceneBuilders::RegisterAll(false);
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 400; ++i) eng.Step(1.f / 60.f);
        Land::Inst->InitLandBlocks(false);
        eng.Step(1.f / 60.f);
    }
    ~FullField() {
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
    static glm::vec2 ScreenOf(HexMapTools::HexCoordinates c) {
        return glm::vec2(
            engine::Camera::main()->WorldToScreenPoint(Land::Inst->GetBlock(c)->transform()->position()));
    }
    engine::Engine eng;
    std::filesystem::path dir;
};

// Calls the pointer control's Update directly in place of a whole engine step, so the rest of the
// scene adds nothing to the time.
void BM_MouseUXFrameFullField(benchmark::State& state) {
    FullField field;
    MouseUX* ux = MouseUX::_inst;
    // The pointer wanders over blocks, floor and sky, so no ray is answered from the cache.
    std::vector<glm::vec2> points;
    // x runs from 40 to 1237 in steps of 19; y climbs by 9 from 60 to 591 and starts again at 60
    // for the last four points.
    for (int i = 0; i < 64; ++i)
        points.push_back({40.f + 19.f * static_cast<float>(i), 60.f + 9.f * static_cast<float>(i % 60)});
    size_t k = 0;
    for (auto _ : state) {
        engine::Input::mousePosition = points[k++ % points.size()];
        ux->Update();
        benchmark::DoNotOptimize(MouseUX::HoveringBlock);
    }
}
BENCHMARK(BM_MouseUXFrameFullField)->Unit(benchmark::kMicrosecond);

// One pass is a whole drag: a click on the first cell, 29 moves to the next cell, then a cancel,
// so that the next pass can begin with a click again. Draw mode is entered once, before the clock
// starts.
void BM_TrackDragThirtyCells(benchmark::State& state) {
    FullField field;
    TrackDrawer* drawer = TrackDrawer::_inst;
    std::vector<engine::GameObject*> cells;
    // x from -15 to 14 gives 30 cells in one row, each a neighbour of the one before.
    for (int x = -15; x < 15; ++x) cells.push_back(Land::Inst->GetBlock({x, 0})->gameObject());
    drawer->FSM_OnEnterDrawMode();
    // Stands in for MouseUX::Update by writing the hover state itself, with all fields set for the
    // same block. It must run before the drawer is told of that block.
    auto point = [](engine::GameObject* b) {
        MouseUX::HoveringBlock = b;
        MouseUX::IsHoverBlock = true;
        MouseUX::IsOnFloorGrid = true;
        MouseUX::FloorCoords = b->GetComponent<LandBlock>()->Coords;
        MouseUX::FloorSnapPos = b->transform()->position();
    };
    int previews = 0;
    for (auto _ : state) {
        point(cells[0]);
        drawer->FSM_HoverOnClickBlock(cells[0]);
        for (size_t i = 1; i < cells.size(); ++i) {
            point(cells[i]);
            drawer->FSM_DrawOnNewBlock(cells[i]);
            drawer->FSM_DrawUpdateCursor(cells[i]);
        }
        // Counted before the cancel ends the drag; without a group it is 0.
        previews = TrackDrawerBase::DrawerGroup ? TrackDrawerBase::DrawerGroup->Count() : 0;
        drawer->FSM_DrawCancel();
    }
    // The figure per cell divides by 29, as the first cell is the click: a pass of 2.9 ms gives
    // 0.0001 s.
    state.counters["previews"] = static_cast<double>(previews);
    // Seconds per hovered cell.
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(cells.size() - 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackDragThirtyCells)->Unit(benchmark::kMillisecond);

}  // namespace
