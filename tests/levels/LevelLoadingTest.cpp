// Loading the level to play by mode, the level name a mode keeps, the track counts of the level record and
// the settling of the scene after a load.
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "ui/ScratchBoard.h"

namespace TamselPuzzle {
namespace {

// Three pieces, one of them the player's to build, a village and a shop.
GameSaveData LevelRecord(const std::string& title) {
    GameSaveData r;
    r.Blocks = {{0, 0}, {1, 0}, {2, 0}};
    r.AttachObjects.push_back({{0, 0}, "Route", "RouteStraight", 4, false});
    // The final true marks this piece as part of the solution. It is counted in the record but not
    // laid: 3 pieces, 1 in the solution, 2 in the level.
    r.AttachObjects.push_back({{1, 0}, "Route", "RouteStraight", 4, true});
    r.AttachObjects.push_back({{2, 0}, "Route", "RouteStraight", 4, false});
    r.AttachObjects.push_back({{0, 1}, "Village", "village2", 0, false});
    // The shop stands on {0, 0}, the same block as the first track, so that block ends up with
    // both a track and a station.
    r.Factories.push_back({{0, 0}, "Factory", "factory1", 0, 0, false, false});
    // The limit comes on top of what the level lays itself: with 2 tracks on the field, 2 more may
    // be drawn.
    r.ResourceLimit->Set(ResType::Track, 2);
    r.info_title = title;
    return r;
}

// The tests choose a mode and a level, run StartLevel, and then look at the field, the level
// record and the log. The mode is a static that outlives each test, so every test that changes it
// sets it back to Editor.
class LevelLoadingTest : public LoaderTest {
  protected:
    // The game scene's level start: the field, the level's tables and name, the load.
    bool StartLevel() {
        // The order matters: the blocks must exist before pieces can be put on them, and GotoLevel
        // sets the name and resets the tables that the load then fills.
        land->InitLandBlocks(false);
        LevelManager::GotoLevel();
        return LevelManager::LoadGotoLevel(false);
    }
};

TEST_F(LevelLoadingTest, StoryLevelFromItsAsset) {
    AddStoryMap("s_10010", LevelRecord("LEVEL/title_1"));
    LevelManager::SetLevelMode();
    LevelManager::SetGotoLevel("s_10010");
    ASSERT_TRUE(StartLevel());
    // The mode is put back as soon as the load is over. A failing ASSERT further down returns from
    // the test at once and would skip a reset at its end.
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_TRUE(log.Contains("Load Level By Name s_10010"));
    EXPECT_EQ(LevelManager::CurrentLevelName, "s_10010");
    EXPECT_EQ(EditorUIManager::LevelTitle, "LEVEL/title_1");
    ASSERT_NE(land->GetTrackAt({0, 0}), nullptr);
    EXPECT_EQ(land->GetTrackAt({1, 0}), nullptr);  // the solution's piece
    // The village and the shop belong to the level, so the player must not be able to remove them.
    EXPECT_FALSE(land->GetBlock({0, 1})->AttachObject->Removable);
    EXPECT_FALSE(land->GetBlock({0, 0})->Station->Removable);
    // The three counters fit together: 3 pieces in the record less 1 in the solution leaves 2 in
    // the level.
    EXPECT_EQ(levelManager->_dataTrackCount, 3);
    EXPECT_EQ(levelManager->_dataTrackInSolution, 1);
    EXPECT_EQ(levelManager->_dataTrackInLevel, 2);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Track), 2);
}

TEST_F(LevelLoadingTest, MissingStoryMapBuildsNothingAndSaysSo) {
    LevelManager::SetLevelMode();
    LevelManager::SetGotoLevel("s_missing");
    EXPECT_FALSE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    // The message names the full asset path, built from the level name as "Maps/" + name +
    // ".bytes".
    EXPECT_TRUE(log.Contains("<color=red>Load File Failed!</color> Maps/s_missing.bytes"));
    ExpectErrorsAndClear(1);
    EXPECT_EQ(levelManager->_currentLevelData, nullptr);
    EXPECT_EQ(levelManager->_dataTrackCount, 0);
    EXPECT_EQ(land->TracksFlag.Count(), 0);
    // The title shown to the player must not contain the raw level name when there is no map to
    // take a title from.
    EXPECT_EQ(EditorUIManager::LevelTitle.find("s_missing"), std::string::npos);
}

TEST_F(LevelLoadingTest, DamagedStoryMapBuildsNothing) {
    // Here the asset exists but its three bytes are no map. The outcome must match a missing one:
    // one error, a false result and no level record.
    engine::Assets::SetOverride("Maps/s_bad.bytes", engine::Bytes{1, 2, 3});
    LevelManager::SetLevelMode();
    LevelManager::SetGotoLevel("s_bad");
    EXPECT_FALSE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    ExpectErrorsAndClear(1);
    EXPECT_EQ(levelManager->_currentLevelData, nullptr);
}

TEST_F(LevelLoadingTest, LocalMapInFreePlayIsFixedByTheLevelPass) {
    AddLocalMap("my map", LevelRecord("Mine"));
    LevelManager::SetFreeMode();
    LevelManager::SetGotoLevel("my map");
    ASSERT_TRUE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    // This line in the log shows that the free play branch did the loading, not the story or cloud
    // one.
    EXPECT_TRUE(log.Contains("load level data in free mode"));
    ASSERT_NE(levelManager->_currentLevelData, nullptr);
    EXPECT_EQ(levelManager->_currentLevelData->info_title, "Mine");
    // The title comes from the record, "Mine", and not from the file name "my map".
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "Mine");
    EXPECT_EQ(land->GetTrackAt({1, 0}), nullptr);
    // Read as removable, then fixed by the level pass.
    EXPECT_FALSE(land->GetBlock({0, 1})->AttachObject->Removable);
    EXPECT_FALSE(land->GetBlock({0, 0})->Station->Removable);
    EXPECT_TRUE(land->GetTrackAt({0, 0})->IsLoadedFromMap());
    EXPECT_EQ(levelManager->_dataTrackInLevel, 2);
}

TEST_F(LevelLoadingTest, LocalMapNameMustBeAFileName) {
    LevelManager::SetFreeMode();
    // A name that would climb out of the folder of local maps. The load has to turn it down and
    // leave no level record.
    LevelManager::SetGotoLevel("../settings");
    EXPECT_FALSE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_EQ(levelManager->_currentLevelData, nullptr);
}

TEST_F(LevelLoadingTest, CloudMapFromTheDownloadedRecord) {
    // No level name is set in this test: cloud play takes its map from this record and not from a
    // file.
    CloudMapManager::LoadedMapData = std::make_shared<GameSaveData>(LevelRecord("From the cloud"));
    LevelManager::SetCloudFreeMode();
    ASSERT_TRUE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_TRUE(log.Contains("Load Cloud Level"));
    // The level works on the downloaded record itself, not on a copy of it.
    EXPECT_EQ(levelManager->_currentLevelData, CloudMapManager::LoadedMapData);
    EXPECT_EQ(EditorUIManager::LevelTitle, "From the cloud");
    EXPECT_FALSE(land->GetBlock({0, 1})->AttachObject->Removable);
    EXPECT_EQ(land->GetTrackAt({1, 0}), nullptr);
}

TEST_F(LevelLoadingTest, RefusedCloudMapKeepsTheLevelRecordAsItWas) {
    auto bad = std::make_shared<GameSaveData>(LevelRecord("Bad"));
    // One object ID that the load refuses, in the first of three track pieces. The other two are
    // fine, yet not a single track may be laid, so a map is taken whole or not at all.
    bad->AttachObjects[0].ObjectID = "RouteLoop";
    CloudMapManager::LoadedMapData = bad;
    LevelManager::SetCloudFreeMode();
    EXPECT_FALSE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_EQ(levelManager->_currentLevelData, nullptr);
    EXPECT_EQ(land->TracksFlag.Count(), 0);
    EXPECT_TRUE(log.Contains("map refused"));
}

TEST_F(LevelLoadingTest, FreePlayNeverCarriesAStoryLevelsName) {
    LevelManager::SetLevelMode();
    LevelManager::SetGotoLevel("s_10010");
    // Only the name and the tables matter here, so GotoLevel is called without loading a map.
    LevelManager::GotoLevel();
    EXPECT_EQ(LevelManager::CurrentLevelName, "s_10010");
    // A cloud map chosen next keeps the last name to load; its play must not count as that story level.
    LevelManager::SetCloudFreeMode();
    LevelManager::GotoLevel();
    EXPECT_EQ(LevelManager::CurrentLevelName, LevelManager::DefaultLevelName);
    // A local map whose file is named like a story level neither.
    LevelManager::SetFreeMode();
    LevelManager::SetGotoLevel("s_10010");
    LevelManager::GotoLevel();
    EXPECT_EQ(LevelManager::CurrentLevelName, LevelManager::DefaultLevelName);
    // The free play above was started from a file called "s_10010". Marking it as played must not
    // reach the story level of that name in the progress.
    LevelManager::SetCurrentLevelPlayed();
    EXPECT_FALSE(storage->PlayerProgress.IsLevelPlayed("s_10010"));
    LevelManager::SetEditorMode();
}

TEST_F(LevelLoadingTest, SetLevelResetsTheTablesAndNamesTheDefault) {
    LevelManager::SetLevelMode();
    LevelManager::SetLevel("s_1");
    LevelManager::SetResourceLimit(ResType::Gate, 3);
    (*LevelManager::UsableRes)[ResType::Gate] = true;
    // Naming the same level again still resets: the limit of 3 and the usable flag set just before
    // must both be gone.
    LevelManager::SetLevel("s_1");
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 0);
    EXPECT_FALSE(LevelManager::GetUsableRes(ResType::Gate));
    LevelManager::SetLevel("");
    // An empty name falls back to the default one instead of leaving the level without a name.
    EXPECT_EQ(LevelManager::CurrentLevelName, "_编辑器默认");
    EXPECT_EQ(LevelManager::FSM_GetEditorMode(), LevelEditorMode::Level);
    EXPECT_TRUE(LevelManager::LastPlayIsLevelMode());
    LevelManager::SetFreeMode();
    // Compares the number and not the enumerator, so reordering the enum breaks this line.
    EXPECT_EQ(static_cast<int>(LevelManager::FSM_GetEditorMode()), 2);
    EXPECT_FALSE(LevelManager::LastPlayIsLevelMode());
    LevelManager::SetEditorMode();
}

TEST_F(LevelLoadingTest, PlayedLevelIsSavedInTheProgress) {
    LevelManager::SetLevelMode();
    LevelManager::SetLevel("s_2");
    EXPECT_FALSE(LevelManager::IsCurrentLevelPlayed());
    LevelManager::SetCurrentLevelPlayed();
    EXPECT_TRUE(LevelManager::IsCurrentLevelPlayed());
    LevelManager::SetEditorMode();
    // Read back from the file by a new store, which shows that the mark was written out and is not
    // only held in memory.
    auto saved = SaveFileStore().Read<PlayerProgressData>(SystemTool::PlayerProgressPath());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsLevelPlayed("s_2"));
}

TEST_F(LevelLoadingTest, NewLevelLoadedSettlesTheSceneInOrder) {
    AddStoryMap("s_3", LevelRecord("t"));
    LevelManager::SetLevelMode();
    LevelManager::SetGotoLevel("s_3");
    ASSERT_TRUE(StartLevel());
    LevelManager::Mode = LevelEditorMode::Editor;
    // Raised by hand, so that the false expected below can only come from the settling.
    LevelManager::ModifiedAfterSave = true;
    const int cleaned = ScratchBoard::CleanAllCount;
    // The load has written lines of its own. Clearing them keeps the order check to what
    // OnNewLevelLoaded does.
    log.Clear();
    LevelManager::OnNewLevelLoaded();
    EXPECT_EQ(ScratchBoard::CleanAllCount, cleaned + 1);
    EXPECT_EQ(LevelManager::CurrRes.At(ResType::Track), 2);
    // The start amounts are a snapshot of the current ones, taken after the recount, so both show
    // the 2 tracks that were laid.
    EXPECT_EQ(LevelManager::StartRes.At(ResType::Track), 2);
    EXPECT_EQ(LevelManager::CurrRes.At(ResType::Scale), 1);
    EXPECT_EQ(LevelManager::StartRes.Count(), ResTypeCount);
    EXPECT_FALSE(LevelManager::ModifiedAfterSave);
    const char* order[] = {"ScratchBoard.CleanAll",
                           "[Land] CheckPortalPairNumber",
                           "EditorUIManager.UpdateAllFunctionUI",
                           "MainToolPanel.CheckToolBarVisible",
                           "MainToolPanel.ResourceNumberButtons_Snap",
                           "MainToolPanel.UpdateToggleVisibleWithLevel",
                           "OnNewLevelLoaded : ModifiedAfterSave = false"};
    // Lines that are not in the list are passed over, but a listed step logged twice lands here
    // twice. The comparison thus catches a wrong order, a missing step and a repeated one.
    std::vector<std::string> seen;
    for (const auto& line : log.Lines())
        for (const char* step : order)
            if (line.text == step) seen.push_back(step);
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(order), std::end(order)));
    // The level brought 2 tracks and allows 2 more.
    EXPECT_EQ(LevelManager::GetTrackAvailable(), 2);
}

}  // namespace
}  // namespace TamselPuzzle
