// The map writer and reader: the snapshot of a world, its rebuild, the solution and removable rules, the
// level-flag pass and the repairs of damaged entries.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "world/views/SoloObject.h"

#include <cstdlib>

#include "engine/io/Files.h"

namespace TamselPuzzle {
namespace {

using Cell = HexMapTools::HexCoordinates;

// Compares member by member so that a failure names the member that differs. The tables are
// compared by keys and by values, since the records hold pointers to them; both pointers must be
// set. The final == covers whatever the list above it does not.
void ExpectSameRecord(const GameSaveData& a, const GameSaveData& b) {
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.difficult, b.difficult);
    EXPECT_EQ(a.AutomatonPassed, b.AutomatonPassed);
    EXPECT_EQ(a.InvisibleBlocks, b.InvisibleBlocks);
    EXPECT_EQ(a.BlockLevel1, b.BlockLevel1);
    EXPECT_EQ(a.BlockLevel2, b.BlockLevel2);
    EXPECT_EQ(a.Levels.Keys(), b.Levels.Keys());
    EXPECT_EQ(a.Levels.Values(), b.Levels.Values());
    EXPECT_EQ(a.Trains, b.Trains);
    EXPECT_EQ(a.SpecialBlocks, b.SpecialBlocks);
    EXPECT_EQ(a.AttachObjects, b.AttachObjects);
    EXPECT_EQ(a.Factories, b.Factories);
    EXPECT_EQ(a.GoalList, b.GoalList);
    EXPECT_EQ(a.BlockTypeId, b.BlockTypeId);
    EXPECT_EQ(a.BlockTypeCoords, b.BlockTypeCoords);
    // Only the presence is compared here; the comparison of the whole records at the end takes in
    // the rest.
    EXPECT_EQ(a.ScreenShot.has_value(), b.ScreenShot.has_value());
    EXPECT_EQ(a.Blocks, b.Blocks);
    EXPECT_EQ(a.envType, b.envType);
    EXPECT_EQ(a.UsableResource->Keys(), b.UsableResource->Keys());
    EXPECT_EQ(a.UsableResource->Values(), b.UsableResource->Values());
    EXPECT_EQ(a.ResourceLimit->Keys(), b.ResourceLimit->Keys());
    EXPECT_EQ(a.ResourceLimit->Values(), b.ResourceLimit->Values());
    EXPECT_EQ(a.info_title, b.info_title);
    EXPECT_EQ(a.info_author, b.info_author);
    EXPECT_EQ(a.info_desc, b.info_desc);
    EXPECT_TRUE(a == b);
}

// A copy that owns its tables, as one read from bytes.
GameSaveData Detached(const GameSaveData& r) {
    // A record from GetSceneData points to LevelManager's live tables. Encoding and decoding gives
    // tables of its own, which later resets and loads do not change. The decode result is
    // dereferenced unchecked, as the bytes were encoded just before.
    return *SaveFormat::Decode<GameSaveData>(SaveFormat::Encode(r));
}

TEST_F(LoaderTest, SnapshotResetRebuildGivesTheSameSnapshot) {
    BuildWorld();
    // Detached before the resets below, which would otherwise also change the tables of the
    // reference record.
    const GameSaveData first = Detached(SystemTool::GetSceneData());
    ASSERT_EQ(first.Blocks.size(), 40u);
    EXPECT_EQ(first.version, 5);
    EXPECT_TRUE(first.AutomatonPassed);
    EXPECT_EQ(first.InvisibleBlocks, (std::vector<IntVector2>{{-3, 2}}));
    EXPECT_EQ(first.Levels.Count(), 1);
    EXPECT_EQ(first.BlockTypeCoords, (std::vector<IntVector2>{{4, 2}}));
    EXPECT_EQ(first.AttachObjects.size(), 9u);  // 7 pieces, a village, a creature
    EXPECT_EQ(first.Factories.size(), 5u);
    EXPECT_EQ(first.Trains.size(), 2u);
    EXPECT_EQ(first.GoalList.size(), 5u);
    ASSERT_EQ(first.SpecialBlocks.size(), 3u);
    EXPECT_EQ(*first.SpecialBlocks.back().Type, "trigger");  // turn blocks first
    EXPECT_EQ(first.UsableResource->Count(), ResTypeCount);

    // Land, goals and resource tables are separate stores, and each has to be emptied so that the
    // rebuilt snapshot cannot draw on what was there before.
    land->Reset();
    GoalManager::ResetGoal();
    LevelManager::ResetTables();
    // Titles take part in the final comparison, so they are set for the second snapshot as well.
    SystemTool::SetCurrentSceneTitle("A small map");
    SystemTool::SetCurrentSceneDesc("Every kind of object");
    // The loader may change the record it is given, for example when it repairs an id, so it works
    // on a copy and the reference stays as it was.
    GameSaveData input = first;
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(input, true));
    ExpectSameRecord(first, Detached(SystemTool::GetSceneData()));
}

TEST_F(LoaderTest, WriterSharesTheLiveTablesAndSkipsWhatIsHidden) {
    BuildWorld();
    // Deliberately not detached: the two checks that follow compare pointers, not contents.
    const GameSaveData data = SystemTool::GetSceneData();
    EXPECT_EQ(data.UsableResource, LevelManager::UsableRes);
    EXPECT_EQ(data.ResourceLimit, LevelManager::CurrentResLimit);
    LevelManager::SetResourceLimit(ResType::Gate, 7);
    EXPECT_EQ(data.ResourceLimit->At(ResType::Gate), 7);  // an undo step follows the live table

    // A producer of pyramids stores "manufacture" and its toy id, whatever the slot's own parameter.
    land->GetBlock({2, 0})->Station->NumberPara1 = 0;
    // The cell is shown while it gets its track and trigger and hidden again before the snapshot.
    // So the hidden block has both an attached object and a special entry for the writer to leave
    // out.
    land->GetBlock({-3, 2})->SetVisible(true);
    land->AddTrigger(
        land->OverwriteTrack(land->GetBlock({-3, 2}), TrackType::Straight, false, false)->OnBlock, 1, false,
        true);
    land->GetBlock({-3, 2})->SetVisible(false);
    // Taken anew because the object lists in the first record were filled before these changes;
    // only its tables follow the live world.
    const GameSaveData again = SystemTool::GetSceneData();
    const auto producer = std::find_if(again.Factories.begin(), again.Factories.end(), [](const auto& f) {
        return f.Coords == IntVector2{2, 0};
    });
    // Guards the dereferences below, which would otherwise use the end iterator.
    ASSERT_NE(producer, again.Factories.end());
    EXPECT_EQ(*producer->ID, "manufacture");
    EXPECT_EQ(producer->NumberPara1, 1);
    for (const auto& e : again.SpecialBlocks) EXPECT_FALSE(e.Coords == (IntVector2{-3, 2}));
    for (const auto& e : again.AttachObjects) EXPECT_FALSE(e.Coords == (IntVector2{-3, 2}));
}

TEST_F(LoaderTest, AllHiddenMapStoresOnlyItsCells) {
    Block({0, 0});
    Block({1, 0});
    for (const auto& [c, b] : land->Blocks) b->SetVisible(false);
    const GameSaveData data = SystemTool::GetSceneData();
    // A hidden cell is listed twice, among all cells and among the hidden ones. With all of them
    // hidden the two lists are equal, and the size check rules out that both are merely empty.
    EXPECT_EQ(data.Blocks, data.InvisibleBlocks);
    EXPECT_EQ(data.Blocks.size(), 2u);
    EXPECT_TRUE(data.Levels.empty());
    EXPECT_TRUE(data.BlockTypeCoords.empty());
    EXPECT_TRUE(data.SpecialBlocks.empty());
}

TEST_F(LoaderTest, SolutionEntriesAreBuiltOnlyInTheEditor) {
    BuildWorld();
    GameSaveData record = Detached(SystemTool::GetSceneData());
    for (LevelEditorMode mode : {LevelEditorMode::Editor, LevelEditorMode::Level, LevelEditorMode::Free}) {
        land->Reset();
        // The mode has to be set before the load, since the loader decides by it which marked
        // entries to build.
        LevelManager::Mode = mode;
        // Each mode gets a fresh copy, so that one load cannot influence the next through the
        // record.
        GameSaveData input = record;
        ASSERT_TRUE(SystemTool::LoadedGameDataToScene(input, false));
        const bool editor = mode == LevelEditorMode::Editor;
        EXPECT_EQ(land->GetTrackAt({4, 0}) != nullptr, editor);         // the marked corner
        EXPECT_EQ(land->GetBlock({4, 0})->IsRotatable(), editor);       // its marked turn block
        EXPECT_EQ(land->GetBlock({1, 0})->Station->IsPaint(), editor);  // the marked paint shop
        EXPECT_EQ(land->HasTrigger(land->GetBlock({-2, 0})), editor);   // the marked trigger
        EXPECT_EQ(land->TrainList.size(), editor ? 2u : 1u);            // the marked lone train
        // An unmarked turn block as the counterpart: it is built in all three modes.
        EXPECT_TRUE(land->GetBlock({-2, 2})->IsRotatable());
        if (editor) {
            // Kept inside the condition because there is no track on this cell in the other modes
            // and the pointer would be null.
            EXPECT_TRUE(land->GetTrackAt({4, 0})->solutionIcon->IsShown());
            EXPECT_TRUE(StationView({1, 0})->IsInSolution());
        }
    }
    // Back to the mode the other tests expect; it is static and outlives this one.
    LevelManager::Mode = LevelEditorMode::Editor;
}

TEST_F(LoaderTest, DesignRemovableDecidesWhatThePlayerMayTakeAway) {
    BuildWorld();
    const GameSaveData record = Detached(SystemTool::GetSceneData());
    // The same record is loaded with both values. Village and gate become removable exactly when
    // the flag is set, while the turn block's flag runs the other way: true means that the level
    // fixed it.
    for (bool designRemovable : {false, true}) {
        land->Reset();
        GameSaveData input = record;
        ASSERT_TRUE(SystemTool::LoadedGameDataToScene(input, designRemovable));
        EXPECT_EQ(land->GetBlock({0, 2})->AttachObject->Removable, designRemovable);  // village
        EXPECT_EQ(land->GetBlock({-1, 0})->Station->Removable, designRemovable);      // gate
        EXPECT_EQ(land->GetBlock({-2, 2})->RotatableLoadedFromMap, !designRemovable);
        // Track pieces: always removable, always the level's.
        EXPECT_TRUE(land->GetBlock({-2, 0})->AttachObject->Removable);
        EXPECT_TRUE(land->GetTrackAt({-2, 0})->IsLoadedFromMap());
        EXPECT_TRUE(land->GetBlock({-1, 0})->Station->IsLoadedFromMap());
    }
}

TEST_F(LoaderTest, LevelFlagPassFixesExactlyTheLevelsOwnObjects) {
    BuildWorld();
    auto record = std::make_shared<GameSaveData>(Detached(SystemTool::GetSceneData()));
    land->Reset();
    LevelManager::Mode = LevelEditorMode::Free;
    GameSaveData input = *record;
    // Loaded as removable on purpose: the gate and the village start out free, so the checks below
    // show that the pass itself takes that away. Free mode also leaves out the marked entries.
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(input, true));
    // The pass takes the level's own objects from this record, so it has to be in place before the
    // pass runs.
    levelManager->_currentLevelData = record;
    // What the player added since: a piece, a shop and a train of their own.
    LevelManager::Mode = LevelEditorMode::Editor;
    land->OverwriteTrack(land->GetBlock({0, -1}), TrackType::Straight, false, false);
    land->AddStation(land->GetBlock({0, -1}), StationType::Cut, 0, false, false);
    land->OverwriteTrack(land->GetBlock({1, -1}), TrackType::Straight, false, false);
    // Kept as a pointer because the level's train and this one end up in the same list and have to
    // be told apart afterwards.
    Train* own = land->AddTrain(land->GetTrackAt({1, -1}), true, false);
    LevelManager::Mode = LevelEditorMode::Free;

    LevelManager::SetLevelFlagWithCurrentLevelData();
    EXPECT_TRUE(land->GetTrackAt({-2, 0})->IsLoadedFromMap());
    EXPECT_FALSE(land->GetTrackAt({0, -1})->IsLoadedFromMap());
    EXPECT_FALSE(land->HasTrigger(land->GetBlock({-2, 0})));  // marked: left to the player
    EXPECT_FALSE(land->GetBlock({-1, 0})->Station->Removable);
    EXPECT_TRUE(land->GetBlock({-1, 0})->Station->IsLoadedFromMap());
    EXPECT_TRUE(land->GetBlock({0, -1})->Station->Removable);
    // The gate and this shop are both stations; only the one that is in the level's record is
    // taken for the level's.
    EXPECT_FALSE(land->GetBlock({0, -1})->Station->IsLoadedFromMap());
    EXPECT_FALSE(land->GetBlock({0, 2})->AttachObject->Removable);  // the level's village
    EXPECT_TRUE(land->GetBlock({-2, 2})->RotatableLoadedFromMap);
    // The block at 4,0 is a turn block in the record, but marked as solution, so the pass does not
    // count it as fixed by the level.
    EXPECT_FALSE(land->GetBlock({4, 0})->RotatableLoadedFromMap);  // marked: not the level's
    EXPECT_TRUE(land->TrainList.front()->IsLoadedFromMap());
    EXPECT_FALSE(own->IsLoadedFromMap());
    LevelManager::Mode = LevelEditorMode::Editor;
}

TEST_F(LoaderTest, RepairsOfDamagedEntriesAreLogged) {
    Block({0, 0});
    Block({1, 0});
    // Written by hand with three kinds of damage: objects on cells without a block, a producer id
    // that does not fit its parameter, and a train that reaches beyond the track.
    GameSaveData r;
    r.Blocks = {{0, 0}, {1, 0}};
    r.AttachObjects.push_back({{0, 0}, "Route", "RouteStraight", 4, false});
    r.AttachObjects.push_back({{5, 5}, "Village", "village1", 0, false});  // no block there
    r.Factories.push_back({{0, 0}, "Factory", "manufacture", 0, 0, false, false});
    r.Factories.push_back({{6, 6}, "Gate", "Gate", 0, 0, false, false});  // no block: dropped
    // Head on the piece, its cabin on a block without one.
    r.Trains.push_back({{{0, 0}, {1, 0}}, {"TrainHead", "TrainCabin"}, {true, true}, false});
    // Damaged entries do not make the load fail. Each one is repaired or dropped, and the rest of
    // the map is built.
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(r, true));
    EXPECT_TRUE(log.Contains("fix No block at " + Cell{5, 5}.ToString()));
    // An attached object brings its missing block with it, whereas the gate at 6,6, in the same
    // situation, is dropped and leaves no block behind.
    ASSERT_NE(land->GetBlock({5, 5}), nullptr);
    EXPECT_TRUE(land->GetBlock({5, 5})->HasSoloObject());
    // With NumberPara1 at 0 the producer is the ProduceA kind, so the id is rewritten to
    // manufacture_a before the station is made.
    EXPECT_TRUE(log.Contains("fix manufacture manufacture_a"));
    EXPECT_EQ(*r.Factories[0].ID, "manufacture_a");  // the record read is changed
    EXPECT_EQ(land->GetBlock({0, 0})->Station->TypeId, StationType::ProduceA);
    EXPECT_TRUE(log.Contains("No block at " + Cell{6, 6}.ToString()));
    EXPECT_EQ(land->GetBlock({6, 6}), nullptr);
    ASSERT_EQ(land->TrainList.size(), 1u);
    // The cabin stood on 1,0, which has no track, so it is cut off and the train goes on as a head
    // alone.
    EXPECT_EQ(land->TrainList[0]->Parts.size(), 1u);
    EXPECT_EQ(log.Count("train data error"), 1);
}

TEST_F(LoaderTest, TriggerOnAPieceLeftToThePlayerIsSkippedAndTheOthersLoad) {
    Block({0, 0});
    Block({1, 0});
    GameSaveData r;
    r.Blocks = {{0, 0}, {1, 0}};
    r.AttachObjects.push_back({{0, 0}, "Route", "RouteStraight", 4, true});  // the player's to build
    r.AttachObjects.push_back({{1, 0}, "Route", "RouteStraight", 4, false});
    // In level mode the marked piece on this cell is not built. That leaves the trigger without a
    // track to sit on, although it is not marked itself.
    r.SpecialBlocks.push_back({{0, 0}, true, "trigger", 2, 1, false});  // unmarked, on the marked piece
    r.SpecialBlocks.push_back({{1, 0}, false, "trigger", 3, 2, false});
    LevelManager::Mode = LevelEditorMode::Level;
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(r, false));
    // Restored before the checks, so that the ASSERT among them cannot end the test with level
    // mode still set.
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_FALSE(land->HasTrigger(land->GetBlock({0, 0})));
    EXPECT_TRUE(log.Contains("trigger without a track at " + Cell{0, 0}.ToString()));
    ASSERT_TRUE(land->HasTrigger(land->GetBlock({1, 0})));
    // The two numbers of the entry, 3 and 2, arrive as LogicGroup and TurnStep in that order.
    EXPECT_EQ(land->GetTrigger({1, 0})->LogicGroup, 3);
    EXPECT_EQ(land->GetTrigger({1, 0})->TurnStep, 2);
}

TEST_F(LoaderTest, ReaderCopiesTheRecordsTablesAndPassedFlag) {
    GameSaveData r;                          // the 18-kind tables of a new record
    r.ResourceLimit->Remove(ResType::Gate);  // a kind the table lacks takes the record's default
    r.ResourceLimit->Set(ResType::Train, 3);
    // Both this limit and the passed flag are set to values the record does not have. If the
    // loader skipped a missing kind, 9 would still be there instead of 0.
    LevelManager::SetResourceLimit(ResType::Gate, 9);
    LevelManager::SetAutomatonPass();
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(r, true));
    // The flag of a new record is false and replaces the true set above.
    EXPECT_FALSE(LevelManager::GetAutomatonPass());
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Track));
    EXPECT_FALSE(LevelManager::GetUsableRes(ResType::Train));
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Train), 3);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 0);
    EXPECT_EQ(LevelManager::CurrentResLimit->Count(), ResTypeCount);
    // Different pointers: the reader copies the table, so later changes to the live limits do not
    // reach the record.
    EXPECT_NE(LevelManager::CurrentResLimit, r.ResourceLimit);
}

// Seeds of the map reader's fuzz corpus: TP_WRITE_MAP_CORPUS=tests/fuzz/corpus/map_reader levels_tests
TEST_F(LoaderTest, WriteMapReaderCorpus) {
    const char* dir = std::getenv("TP_WRITE_MAP_CORPUS");
    // An ordinary run ends here as skipped, because writing the seeds is wanted only when the
    // variable names a folder.
    if (!dir) GTEST_SKIP() << "set TP_WRITE_MAP_CORPUS to a folder to write the seeds";
    // The ASSERT inside returns from the lambda, not from the test: a failed write is reported and
    // the next seed is still tried.
    auto write = [dir](const char* name, const GameSaveData& r) {
        const engine::Bytes bytes = SaveFormat::Encode(r);
        ASSERT_TRUE(
            engine::Files::WriteAtomic(std::filesystem::path(dir) / name, bytes.data(), bytes.size()));
    };
    BuildWorld();
    write("world_editor", Detached(SystemTool::GetSceneData()));
    land->Reset();
    Block({0, 0});
    // Encoded directly, without being loaded. It combines in a few bytes a trigger on a marked
    // piece, a slope, a producer and a two-part train.
    GameSaveData small;
    small.Blocks = {{0, 0}, {1, 0}};
    small.AttachObjects.push_back({{0, 0}, "Route", "RouteStraight", 4, true});
    small.AttachObjects.push_back({{1, 0}, "Route", "RouteSlope", 1, false});
    small.SpecialBlocks.push_back({{0, 0}, false, "trigger", 2, 1, false});
    small.Factories.push_back({{1, 0}, "Factory", "manufacture", 0, 1, false, false});
    small.Trains.push_back({{{1, 0}, {0, 0}}, {"TrainHead", "TrainCabin"}, {true, true}, false});
    write("small_repairs", small);
}

}  // namespace
}  // namespace TamselPuzzle
