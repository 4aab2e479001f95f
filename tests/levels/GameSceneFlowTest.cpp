// The game scene's flow through its graph: the start by mode, runs, the finish panels, clearing and
// reloading the map, and the way back to the title.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/AudioManager.h"
#include "levels/GameSceneManager.h"
#include "levels/KeyCommander.h"
#include "levels/NCM.h"
#include "levels/SystemTool.h"
#include "levels/TimeScaleManager.h"
#include "levels/save/SaveFileStore.h"
#include "ui/ScratchBoard.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {
namespace {

// The helpers read records that grow as the scene runs: the calls made to the views and the states
// the graph has entered. A test that repeats a scenario has to clear them or compare against a
// single run.
class GameSceneFlowTest : public SceneTest {
  protected:
    // Searches the calls rather than the current visibility, so it also finds a view that has been
    // closed again since.
    static bool ViewWasShown(const std::string& name) {
        for (const engine::ViewCall& call : engine::Views::Calls())
            if (call.name == name && call.show) return true;
        return false;
    }
    // Repeated entries are counted one by one, which lets a test tell a state entered twice from
    // one entered once.
    static int Count(engine::FsmRunner* graph, const std::string& state) {
        const auto& seen = graph->EnteredStates();
        return static_cast<int>(std::count(seen.begin(), seen.end(), state));
    }
};

TEST_F(GameSceneFlowTest, EditorStartsOnAnEmptyMapWithTheHandbookOpen) {
    // The editor has a start branch of its own: it goes through EditorStart and skips the Level0
    // chain that a story level runs.
    StartGame(LevelEditorMode::Editor);
    EXPECT_TRUE(Entered(GameGraph(), "EditorStart"));
    EXPECT_FALSE(Entered(GameGraph(), "Level0"));
    EXPECT_EQ(LevelManager::CurrentLevelName, LevelManager::DefaultLevelName);
    EXPECT_EQ(AudioManager::_inst->_currentBgm, "bgm_edit");
    // An untitled map: the interaction started with the handbook in front.
    EXPECT_TRUE(DZView::IsVisible(DZView::Handbook));
    // The overlay blocks for as long as the handbook is in front. The story level test expects the
    // opposite once editing has begun.
    EXPECT_TRUE(ModalOverlay::Blocking);
}

TEST_F(GameSceneFlowTest, StoryLevelRisesShowsItsTitleAndRunsItsTutorialWhenItHasOne) {
    struct Case {
        const char* level;
        bool tutor;
    };
    for (const Case c : {Case{"d0/c0_01", true}, Case{"s_10020", false}}) {
        SCOPED_TRACE(c.level);
        AddStoryMap(c.level, SmallLevel("LEVEL/title"));
        // Mode and level name must both be set before the scene loads, because the start of the
        // scene picks its branch and its map from them.
        LevelManager::SetLevelMode();
        LevelManager::_gotoLevelName = c.level;
        engine::SceneManager::LoadNow(kGame);
        if (c.tutor) {
            ASSERT_TRUE(RunUntil(GameGraph, "Tutorial"));
            EXPECT_TRUE(DZView::IsVisible(DZView::Handbook));
            // Thirty frames without a change of state show that the graph waits for the player
            // here. Only the OnTutorFinished call below moves it on.
            Frames(30);
            EXPECT_EQ(State(GameGraph()), "Tutorial");
            GameSceneManager::OnTutorFinished();
        }
        ASSERT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
        for (const char* step : {"Level0", "Level1", "Level2", "Level3", "LevelTitle", "Ready"})
            EXPECT_TRUE(Entered(GameGraph(), step)) << step;
        // TutorialEnd has to appear for the level with a tutorial and must be absent for the
        // other, so both branches are pinned by one line.
        EXPECT_EQ(Entered(GameGraph(), "TutorialEnd"), c.tutor);
        // The title has come and gone by the time Editing is reached, so the recorded calls prove
        // it was shown and the visibility check proves it was closed.
        EXPECT_TRUE(ViewWasShown(NCM::kLevelTitleView));
        EXPECT_FALSE(engine::Views::IsVisible(NCM::kGeneral, NCM::kLevelTitleView));
        EXPECT_FALSE(ModalOverlay::Blocking);
        EXPECT_EQ(LevelManager::CurrentLevelName, c.level);
        ASSERT_NE(Land::Inst->GetBlock({2, 0}), nullptr);
        EXPECT_TRUE(SystemTool::Inst->PlayerProgress.IsLevelPlayed(c.level));
        // Without this the title view of the first level would still be on record, and the second
        // case would pass even if it never showed one.
        engine::Views::ClearCalls();
    }
}

TEST_F(GameSceneFlowTest, PlayPauseAndResetSwitchTheRunModeOfTheScene) {
    StartGame(LevelEditorMode::Editor);
    Click("Edit Play Run");
    // A click is acted on when the frame runs, so the state is read only after one frame.
    Frames(1);
    EXPECT_EQ(State(GameGraph()), "Running");
    EXPECT_FALSE(DZView::IsVisible(DZView::Left_Conner_Bar));
    Click("Edit Play Stop");
    Frames(1);
    // Stop only pauses the run. It takes Reset to leave it, through ExitRun and back to Editing,
    // where the automaton counts as stopped.
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    Click("Edit Play Reset");
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_TRUE(Entered(GameGraph(), "ExitRun"));
    EXPECT_TRUE(DZView::IsVisible(DZView::Left_Conner_Bar));
}

TEST_F(GameSceneFlowTest, GoalReachedOpensTheFinishPanelOfTheModeAfterTheCaptureWhereThereIsOne) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*choose)();
        const char* panel;
        // True where a capture is taken first, so that the panel opens some frames after the goal
        // instead of at once.
        bool capture;
    };
    const Case cases[] = {
        {"editor", [] { LevelManager::SetEditorMode(); }, "Finish Panel", false},
        {"local map", [] { LevelManager::SetFreeMode(); }, "StoryLevelFinishPanel", false},
        {"cloud map", [] { LevelManager::SetCloudFreeMode(); }, "Cloud Finish Panel", true},
        // Last: only a story level records the finish in the progress.
        {"story level", [] { LevelManager::SetLevelMode(); }, "StoryLevelFinishPanel", true},
    };
    AddStoryMap("s_10020", SmallLevel("LEVEL/title"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        // The same name serves all four modes. The story asset, the cloud record and the local
        // file are each prepared, so whichever source the mode reads from has a map to give.
        LevelManager::_gotoLevelName = "s_10020";
        CloudMapManager::LoadedMapData = std::make_shared<GameSaveData>(SmallLevel("cloud"));
        ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath("s_10020"), SmallLevel("local")));
        engine::SceneManager::LoadNow(kGame);
        ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
        // Raised on purpose, so that the index of 1 after the goal shows that finishing brings the
        // speed back.
        TimeScaleManager::SetScaleIndex(3);
        // Moves the start 63.9 seconds into the past instead of waiting. The expected finish time
        // is 63, so the seconds are cut off and not rounded to 64.
        GameSceneManager::_inst->_levelStartTime = engine::Time::time - 63.9f;

        GameSceneManager::GoalFinished();
        EXPECT_EQ(TimeScaleManager::TimeIndex, 1);
        // While the capture is pending neither the panel nor the pass flag may be set. Three
        // frames are enough for both to arrive.
        if (c.capture) {
            EXPECT_FALSE(DZView::IsVisible(c.panel));
            EXPECT_FALSE(LevelManager::GetAutomatonPass());
            Frames(3);
        }
        EXPECT_TRUE(DZView::IsVisible(c.panel));
        EXPECT_TRUE(LevelManager::GetAutomatonPass());
        EXPECT_EQ(State(GameGraph()), "FinishPanel");
        // The finish of a story level stays in the progress and all cases share one name, so
        // running that case earlier would make this line fail for the cases after it.
        EXPECT_EQ(SystemTool::IsLevelFinished("s_10020"), LevelManager::IsLevelMode());
        // The capture modes have run three more frames by now, so the exact second is checked only
        // where the panel opened within GoalFinished.
        if (!c.capture) {
            EXPECT_EQ(LevelManager::FinishTime, 63);
        }

        // "Next" leaves the panel: back to editing in the editor, to the title from a level.
        Click("FinishNext");
        Frames(1);
        EXPECT_FALSE(DZView::IsVisible(c.panel));
        const bool editor = LevelManager::IsEditorMode();
        EXPECT_EQ(Entered(GameGraph(), "Exit1"), !editor);
        if (!editor) {
            ASSERT_TRUE(RunUntilScene(kTitle));
        }
    }
}

TEST_F(GameSceneFlowTest, LeavingThroughTheMenuGoesBackToTheTitleWhichReopensTheBookAfterAStoryLevel) {
    struct Case {
        LevelEditorMode mode;
        const char* titleState;
    };
    AddStoryMap("s_10020", SmallLevel("LEVEL/title"));
    for (const Case c :
         {Case{LevelEditorMode::Editor, "MainMenu"}, Case{LevelEditorMode::Level, "BookOpen"}}) {
        SCOPED_TRACE(c.titleState);
        StartGame(c.mode, "s_10020");
        Click("Scene Exit");
        Frames(1);
        // The exit button only asks. The scene is left after the second click, on the button of
        // the confirm panel.
        EXPECT_TRUE(DZView::IsVisible(DZView::Exit_Confirm_Panel));
        Click("main menu exit");
        Frames(1);
        EXPECT_FALSE(DZView::IsVisible(DZView::Exit_Confirm_Panel));
        ASSERT_TRUE(RunUntilScene(kTitle));
        ASSERT_TRUE(RunUntil(TitleGraph, c.titleState)) << State(TitleGraph());
        // Once the title has settled the flag is down in both cases, even after the story level
        // that made the title open the book.
        EXPECT_FALSE(LevelManager::LastPlayIsLevelMode());
    }
}

TEST_F(GameSceneFlowTest, OpeningALocalMapRebuildsTheFieldAndClearingItEmptiesIt) {
    StartGame(LevelEditorMode::Editor);
    GameSaveData lake = SmallLevel("Lake");
    // A block at {8, 0} on top of the small level. It is visible after the load and hidden after
    // the clear, so it serves as the marker for both halves of the test.
    lake.Blocks.push_back({8, 0});
    lake.ScreenShot = SaveTexture::FromImage(engine::Image(64, 36));
    ASSERT_TRUE(SystemTool::SaveData("Lake", lake));
    ASSERT_TRUE(SystemTool::Open("Lake"));
    // Open returns with the graph already in the first load state. The remaining steps are spread
    // over the frames that follow.
    EXPECT_EQ(State(GameGraph()), "LoadMap1");
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    for (const char* step : {"LoadMap2", "LoadMap3", "LoadMap4"})
        EXPECT_TRUE(Entered(GameGraph(), step)) << step;
    ASSERT_NE(Land::Inst->GetBlock({8, 0}), nullptr);
    EXPECT_TRUE(Land::Inst->GetBlock({8, 0})->Visible);
    EXPECT_EQ(SystemTool::Inst->currentSceneScreenshot, lake.ScreenShot);
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "Lake");

    GoalManager::ResetGoal();
    // The copy is taken before slot 0 is changed to 7, so the last line can tell restored goal
    // numbers from untouched ones.
    const auto designed = GoalManager::TargetNumber;
    GoalManager::TargetNumber[0] = 7;
    Click("Edit Sys Clear");
    Frames(1);
    EXPECT_TRUE(DZView::IsVisible(DZView::CleanScene_Confirm_Panel));
    // The title is already empty while the confirm panel is still open, before the player has
    // agreed to anything.
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "");
    Click("clean scene confirm");
    Frames(1);
    EXPECT_EQ(State(GameGraph()), "Clean1");
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    EXPECT_TRUE(Entered(GameGraph(), "Clean5"));
    // Clearing hides the block but does not remove it: GetBlock still returns an object for {8,
    // 0}, and only its Visible flag has changed.
    EXPECT_FALSE(Land::Inst->GetBlock({8, 0})->Visible);
    EXPECT_EQ(GoalManager::TargetNumber, designed);
}

TEST_F(GameSceneFlowTest, ResettingAStoryLevelLoadsItAgain) {
    AddStoryMap("s_10020", SmallLevel("LEVEL/title"));
    StartGame(LevelEditorMode::Level, "s_10020");
    GoalManager::TargetNumber[0] = 2;
    Click("Edit Sys Clear");
    Frames(1);
    Click("clean scene confirm");
    Frames(1);
    // The same two clicks that lead to Clean1 in the editor lead to Reset1 in a story level, which
    // loads the map again instead of emptying it.
    EXPECT_EQ(State(GameGraph()), "Reset1");
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    // Level3 is entered once by the start and once by the reset. A count of 1 would mean that the
    // reset skipped the load.
    EXPECT_EQ(Count(GameGraph(), "Level3"), 2);
    EXPECT_NE(Land::Inst->GetBlock({2, 0}), nullptr);
}

TEST_F(GameSceneFlowTest, SettlingStepsAfterALoadDependOnTheMode) {
    struct Case {
        LevelEditorMode mode;
        bool settles;  // the level's own settling (the scratch board is cleared)
        // Whether the last cleaning step drops a goal number that was changed by hand.
        bool goalsCleared;
    };
    AddStoryMap("s_10020", SmallLevel("LEVEL/title"));
    for (const Case c :
         {Case{LevelEditorMode::Editor, true, true}, Case{LevelEditorMode::Level, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StartGame(c.mode, "s_10020");
        // The counter keeps growing across cases, so only the difference around the call says
        // anything.
        const int cleared = ScratchBoard::CleanAllCount;
        // The steps are called directly, outside the graph, so that each one's effect can be seen
        // without the steps around it.
        NCM::Game_LoadMap4();
        EXPECT_EQ(ScratchBoard::CleanAllCount - cleared, c.settles ? 1 : 0);
        GoalManager::TargetNumber[0] = 7;
        // Set to the opposite of the current mode, so the check below passes only if the cleaning
        // step really writes the flag.
        LevelManager::_lastIsLevel = !LevelManager::IsLevelMode();
        NCM::Game_CleanEditor5();
        // Both sides are true when the 7 survives: expected in a story level, not in the editor.
        EXPECT_EQ(GoalManager::TargetNumber[0] == 7, !c.goalsCleared);
        EXPECT_EQ(LevelManager::LastPlayIsLevelMode(), LevelManager::IsLevelMode());
    }
}

TEST_F(GameSceneFlowTest, KeySequenceUnlocksOverASlidingWindow) {
    using K = KeyCommander::Key;
    const std::vector<K> code(KeyCommander::_secretCodeSeq.begin(), KeyCommander::_secretCodeSeq.end());
    // The first list is taken by value, so appending to it leaves the shared code sequence
    // untouched for the other rows.
    auto join = [](std::vector<K> a, const std::vector<K>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<K> keys;
        int unlocks;
    };
    // With a code of n keys, the second row feeds n + 1 and the last n must still match. The third
    // shows that a match does not block the next one, and the fourth that n - 1 keys unlock
    // nothing.
    const Case cases[] = {
        {"exact", code, 1},
        {"one wrong key first", join({K::A}, code), 1},
        {"twice", join(code, code), 2},
        {"one short", std::vector<K>(code.begin(), code.end() - 1), 0},
    };
    StartGame(LevelEditorMode::Editor);
    auto* keys = engine::GameObject::Find("Game Scene")->GetComponent<KeyCommander>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys left over from the row before could complete a sequence early, so each row starts
        // from an empty window and an empty state record.
        keys->_currentSeq.clear();
        GameGraph()->ClearEnteredStates();
        for (K k : c.keys) keys->CheckKey(k);
        EXPECT_EQ(Count(GameGraph(), "SecretCode"), c.unlocks);
    }

    // Through the keyboard, one key per frame.
    keys->_currentSeq.clear();
    GameGraph()->ClearEnteredStates();
    // Looked up with at(), which throws for a key that has no entry. A code with a new key would
    // therefore fail here instead of pressing nothing.
    const std::map<K, KeyCode> keyOf = {{K::Up, KeyCode::UpArrow},
                                        {K::Down, KeyCode::DownArrow},
                                        {K::Left, KeyCode::LeftArrow},
                                        {K::Right, KeyCode::RightArrow},
                                        {K::A, KeyCode::A},
                                        {K::B, KeyCode::B}};
    for (K k : code) {
        // The press is only queued for the next frame, so one frame has to run for each key.
        ControlManager::PressKeyNextFrame(keyOf.at(k));
        Frames(1);
    }
    EXPECT_EQ(Count(GameGraph(), "SecretCode"), 1);
}

}  // namespace
}  // namespace TamselPuzzle
