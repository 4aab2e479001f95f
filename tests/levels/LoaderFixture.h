// A headless game scene for the loader tests: the map with its views, the level state, the storage service,
// the goals and the message pop-ups; a temporary data folder; and a world built in code.
#pragma once

#include <filesystem>
#include <string>

#include "../world/LandFixture.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "levels/EditorUIManager.h"
#include "levels/Environment.h"
#include "levels/LevelManager.h"
#include "levels/MapValidator.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFileStore.h"
#include "levels/save/SaveFormat.h"
#include "online/CloudMapManager.h"
#include "ui/SolutionIcon.h"
#include "ui/ToyGoalListUi.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Def.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/StationObject.h"
#include "world/views/ViewModels.h"

namespace TamselPuzzle {

// Sets up the surroundings a level load needs, on top of the land and map of the base fixture.
// SetUp points the data folder at a temporary one, clears static level state and adds the services
// to a single scene object. A test then fills the map with BuildWorld, or supplies records through
// AddStoryMap and AddLocalMap. Data folder, asset overrides and level state are static and outlive
// a test, so SetUp and TearDown both reset what tests change there.
class LoaderTest : public LandTest {
  protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of one suite get different folders.
        dataDir = std::filesystem::temp_directory_path() /
                  ("tp_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed leaves its folder behind. remove_all does nothing when the path is
        // missing, so a first run passes here too.
        std::filesystem::remove_all(dataDir);
        // Set before the base SetUp and before the services are added, so files they look up while
        // starting come from the temporary folder.
        engine::Paths::SetDataDir(dataDir);
        LandTest::SetUp();
        // Four colours give the indexes 0 to 3; BuildWorld paints with index 2.
        global->settings.paintColorList = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
        WorldModels::RegisterAll();
        // These statics keep what an earlier test in the same process left in them, such as a
        // level name or a cloud record.
        LevelManager::IsCloudMap = false;
        LevelManager::_gotoLevelName.clear();
        LevelManager::CurrentLevelName.clear();
        CloudMapManager::LoadedMapData.reset();
        engine::GameObject* sys = engine::GameObject::Create("Scene Systems");
        storage = sys->AddComponent<SystemTool>();
        automaton = sys->AddComponent<AutomatonSystem>();
        goals = sys->AddComponent<GoalManager>();
        goalUi = sys->AddComponent<ToyGoalListUi>();
        uiManager = sys->AddComponent<EditorUIManager>();
        environment = sys->AddComponent<Environment>();
        // A failed assertion here ends SetUp early. GoogleTest then skips the test body but still
        // runs TearDown, with levelManager left null.
        ASSERT_TRUE(environment->LoadPresets());
        // Not added here, unlike the services above: this picks up the instance that LevelManager
        // holds by now.
        levelManager = LevelManager::_inst;
        Frames(1);
    }
    void TearDown() override {
        engine::Assets::ClearOverrides();
        CloudMapManager::LoadedMapData.reset();
        LevelManager::IsCloudMap = false;
        // The scene goes down while the data folder is still the temporary one; the path is reset
        // and the folder deleted only afterwards.
        LandTest::TearDown();
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dataDir);
    }

    // A small world of every kind of object, built through the map's own operations.
    void BuildWorld() {
        // Eight columns by five rows, 40 blocks in all. The coordinates used below lie inside this
        // range, so GetBlock finds a block for each.
        for (int x = -3; x <= 4; ++x)
            for (int y = -2; y <= 2; ++y) Block({x, y});
        land->GetBlock({-3, -2})->SetLevelAndHeight(3);
        land->GetBlock({-3, 2})->SetVisible(false);
        land->GetBlock({4, 2})->LoadToWater();
        land->GetBlock({4, 2})->BlockTypeId = 1;
        // A row of straight pieces west to east at y = 0, a corner at the east end.
        for (int x = -2; x <= 3; ++x) Track({x, 0}, TrackType::Straight, 4);
        TrackObject* corner = Track({4, 0}, TrackType::Conner, 4);
        corner->SetInSolution(true);
        land->SetBlockRotatable(land->GetBlock({4, 0}), 2, false);
        land->GetBlock({4, 0})->SetRotatableInSolution(true);
        land->SetBlockRotatable(land->GetBlock({-2, 2}), 5, false);
        // Solo objects may have a negative direction, which the map check accepts down to -5.
        land->GetBlock({0, 2})->AttachObject->NewVillage("village3", -2);
        land->GetBlock({1, 2})->AttachObject->NewCreature("creature_human2", 4);
        // The gate comes first because the next two lines reach through the Station it puts on the
        // block.
        land->BuildGate(land->GetBlock({-1, 0}), 0, false);
        land->GetBlock({-1, 0})->Station->SetFactoryGroup(1);
        land->GetBlock({-1, 0})->Station->OpenState = false;
        land->BuildPortal(land->GetBlock({0, 0}), 3, 3, false);
        land->AddStation(land->GetBlock({1, 0}), StationType::Paint, 0, false, false);
        land->GetBlock({1, 0})->Station->SetPaintColor(2);
        land->AddStation(land->GetBlock({2, 0}), StationType::ProduceB, 3, false, false);
        land->BuildClockTower(land->GetBlock({3, 0}), 0, false);
        // For a clock tower this number is the period, the value the map check names when it
        // refuses one.
        land->GetBlock({3, 0})->Station->NumberPara1 = 4;
        StationView({1, 0})->SetInSolution(true);
        TriggerObject* trigger = land->AddTrigger(land->GetBlock({-2, 0}), 3, false, false);
        trigger->SetGroup(4);
        trigger->SetInSolution(true);
        Train* train = land->AddTrain(land->GetTrackAt({0, 0}), true, false);
        train->AddPart(Def::TrainCabinPoolID, land->GetTrackAt({-1, 0}), true);
        Train* lone = land->AddTrain(land->GetTrackAt({3, 0}), false, false);
        lone->SetInSolution(true);
        // Goals 0 and 2 have a count above zero, and the stacks edited below are the same two.
        GoalManager::TargetNumber = {2, 0, 3, 0, 0};
        GoalManager::GetStack(0).Add(ToySourceType::Prism).Color = 1;
        GoalManager::GetStack(2).GetCode(0).Cut = true;
        GoalManager::UpdateAllGoal();
        LevelManager::SetResourceLimit(ResType::Train, 2);
        (*LevelManager::UsableRes)[ResType::Track] = true;
        (*LevelManager::UsableRes)[ResType::Paint] = true;
        SystemTool::SetCurrentSceneTitle("A small map");
        SystemTool::SetCurrentSceneDesc("Every kind of object");
        LevelManager::SetAutomatonPass();
    }

    TrackObject* Track(HexMapTools::HexCoordinates c, TrackType type, int startPort) {
        // The track goes on before the turn, since it is the new route whose start is brought to
        // the port. The block must already exist.
        TrackObject* t = land->OverwriteTrack(land->GetBlock(c), type, false, false);
        land->GetBlock(c)->RotateRouteStartToPort(startPort);
        return t;
    }
    StationObject* StationView(HexMapTools::HexCoordinates c) {
        const Station& station = *land->GetBlock(c)->Station;
        engine::GameObject* model = station.GetStationObject();
        if (!model) return nullptr;
        // Views are attached once, on first request, so a repeated call returns the same
        // component. The block must hold a station, as it is dereferenced above.
        if (!model->GetComponent<StationObject>())
            ViewModels::AttachBuildingViews(model, Station::GetPoolId(station.TypeId));
        return model->GetComponent<StationObject>();
    }

    // An encoded record as a built-in story map named `name`.
    static void AddStoryMap(const std::string& name, const GameSaveData& record) {
        // The override stays until TearDown clears it. A name such as Hills becomes
        // Maps/Hills.bytes.
        engine::Assets::SetOverride("Maps/" + name + ".bytes", SaveFormat::Encode(record));
    }
    // A record as the local map file `name`.
    static void AddLocalMap(const std::string& name, const GameSaveData& record) {
        // A failed assertion returns from this helper alone; the calling test runs on.
        ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath(name), record));
    }

    std::filesystem::path dataDir;
    SystemTool* storage = nullptr;
    AutomatonSystem* automaton = nullptr;
    GoalManager* goals = nullptr;
    ToyGoalListUi* goalUi = nullptr;
    EditorUIManager* uiManager = nullptr;
    LevelManager* levelManager = nullptr;
    Environment* environment = nullptr;
};

}  // namespace TamselPuzzle
