// A headless engine with the game scene's map: a grid, the map, the global settings and the message pop-ups.
#pragma once

#include <map>
#include <string>

#include "EngineFixture.h"
#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Pools.h"
#include "input/MouseUX.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/hex/HexGrid.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ObjectModels.h"

class LandTest : public EngineTest {
  protected:
    using Cell = HexMapTools::HexCoordinates;

    void SetUp() override {
        EngineTest::SetUp();
        TamselPuzzle::LevelManager::Mode = TamselPuzzle::LevelEditorMode::Editor;
        TamselPuzzle::EditorCore::TestMode = false;
        TamselPuzzle::MouseUX::LeftClickFrame = 0;
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        sys->AddComponent<TamselPuzzle::LevelManager>();
        global = sys->AddComponent<TamselPuzzle::Global>();
        // The palettes and materials of the shipped settings, as the game scene has them.
        ASSERT_TRUE(global->LoadAssets());
        messages = sys->AddComponent<TamselPuzzle::MessageManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<TamselPuzzle::Land>();
    }
    void TearDown() override {
        TamselPuzzle::WorldModels::SetRecorder(nullptr);
        TamselPuzzle::LevelManager::Mode = TamselPuzzle::LevelEditorMode::Editor;
        TamselPuzzle::EditorCore::TestMode = false;
        EngineTest::TearDown();
    }

    // Blocks of the given cells at level 0, earth.
    TamselPuzzle::LandBlock* Block(Cell c, int level = 0) {
        TamselPuzzle::LandBlock* b = land->AddNewBlock(c, true);
        b->SetLevelAndHeight(level);
        return b;
    }
    // Records what the block pieces take from and give back to the pool.
    void RecordPool() {
        TamselPuzzle::WorldModels::SetRecorder(
            [this](const std::string& id, bool spawned) { (spawned ? spawns : despawns)[id]++; });
    }

    TamselPuzzle::Land* land = nullptr;
    TamselPuzzle::Global* global = nullptr;
    TamselPuzzle::MessageManager* messages = nullptr;
    std::map<std::string, int> spawns, despawns;
};
