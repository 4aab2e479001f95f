// libFuzzer target: map bytes from anywhere must be refused by the map check or build without a fault.
//
// Whatever decodes is checked; a record that passes is read into a fresh map in the editor and in a story
// level. Any exception out of the reader or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "editor/EditorCore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/MapValidator.h"
#include "levels/MessageManager.h"
#include "levels/SystemTool.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFormat.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexGrid.h"

namespace {

using namespace TamselPuzzle;

struct Scene {
    Scene() {
        engine::Log::SetQuiet(true);
        WorldModels::RegisterAll();
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        Global* global = sys->AddComponent<Global>();
        global->settings.groupColorList.assign(5, {1, 1, 1, 1});
        global->settings.paintColorList.assign(4, {1, 1, 1, 1});
        sys->AddComponent<LevelManager>();
        sys->AddComponent<MessageManager>();
        sys->AddComponent<SystemTool>();
        sys->AddComponent<AutomatonSystem>();
        sys->AddComponent<GoalManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
        land->InitLandBlocks(false);
        eng.Step(1.f / 60.f);
    }

    void Read(const GameSaveData& record, LevelEditorMode mode) {
        LevelManager::Mode = mode;
        land->Reset();
        land->InitLandBlocks(false);
        GameSaveData copy = record;
        try {
            if (!SystemTool::LoadedGameDataToScene(copy, mode == LevelEditorMode::Level)) {
                std::fprintf(stderr, "a record that passed the map check was refused\n");
                std::abort();
            }
            // The snapshot of what was built must itself pass the check.
            const MapCheckResult again = MapValidator::Validate(SystemTool::GetSceneData());
            if (!again) {
                std::fprintf(stderr, "snapshot of a read map refused: %s\n", again.reason.c_str());
                std::abort();
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "reader threw on a checked record: %s\n", e.what());
            std::abort();
        }
        eng.Step(1.f / 60.f);
    }

    engine::Engine eng;
    Land* land = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scene scene;
    std::optional<GameSaveData> record;
    try {
        record = SaveFormat::Decode<GameSaveData>(data, size);
    } catch (const SaveDecodeError&) {
        return 0;
    }
    if (!record) return 0;
    if (!MapValidator::Validate(*record, scene.land)) return 0;
    scene.Read(*record, LevelEditorMode::Editor);
    scene.Read(*record, LevelEditorMode::Level);
    LevelManager::Mode = LevelEditorMode::Editor;
    return 0;
}
