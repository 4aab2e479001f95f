// A headless map with its global settings and level state, for the tests of map objects.
#pragma once

#include "EngineFixture.h"
#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Pools.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "world/Land.h"
#include "world/hex/HexGrid.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"

namespace TamselPuzzle {

// Builds the small headless world that the object tests share: the global colour settings, a level
// manager and a land with its hex grid. Tests place blocks through Block and then work on the
// slots of the returned block. The mode and the test-run flag are static, so both SetUp and
// TearDown put them back, or one test's change would reach the next.
class ObjectsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        LevelManager::ResetTables();
        global = engine::GameObject::Create("Global")->AddComponent<Global>();
        // Five colours with red 0.1 to 0.5, so group 4 is the last in range.
        for (int i = 0; i < 5; ++i)
            global->settings.groupColorList.push_back({0.1f * (i + 1), 0.f, 0.f, 1.f});
        // Four colours with green 0.2 to 0.8, so paint index 3 is the last in range.
        for (int i = 0; i < 4; ++i)
            global->settings.paintColorList.push_back({0.f, 0.2f * (i + 1), 0.f, 1.f});
        levelManager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
    }
    void TearDown() override {
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        EngineTest::TearDown();
    }

    LandBlock* Block(int x, int y, bool earth = true) { return land->AddNewBlock({x, y}, earth); }

    Global* global = nullptr;
    LevelManager* levelManager = nullptr;
    Land* land = nullptr;
};

}  // namespace TamselPuzzle
