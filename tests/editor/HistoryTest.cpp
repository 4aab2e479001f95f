// Undo and redo by map snapshots, one step per press, the solution marks and the play test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <glm/geometric.hpp>

#include "EditorFixture.h"
#include "levels/TimeScaleManager.h"

namespace TamselPuzzle {
namespace {

// Checks that one mouse press becomes one undo step, and that undo and redo bring back the whole
// map. The helpers put the editor into select mode, call EditorCore, and read from the length of
// the redo list whether the call acted. A press adds to History::_steps, an undo adds to
// History::_redoSteps, and a new change empties the redo list. Both lists and the editor state are
// static, and the base fixture resets them between tests. Calls too close together are refused, so
// the tests count the frames between them.
class HistoryTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Every kind usable and unlimited, so marks never widen a limit: an undo step shares the live
        // limit tables, and the snapshots below compare whole maps.
        for (ResType k : AllResTypes()) (*LevelManager::UsableRes)[k] = true;
    }
    // Undo or redo after the wait between two of them.
    // Whether an undo acted (it leaves a redo step).
    static bool Undo() {
        // A press leaves the state at Tool; forcing Select here means a false result comes from
        // the wait or from an empty list, not from the state.
        EditorCore::_currentState = EditorState::Select;
        const std::size_t before = History::_redoSteps.size();
        EditorCore::Undo();
        return History::_redoSteps.size() > before;
    }
    bool WaitAndUndo() {
        Frames(History::ExecuteIntervalFrame);
        return Undo();
    }
    // The reverse of Undo(): a redo that acts takes its step off the redo list, so success shows
    // as a shorter list.
    bool WaitAndRedo() {
        Frames(History::ExecuteIntervalFrame);
        EditorCore::_currentState = EditorState::Select;
        const std::size_t before = History::_redoSteps.size();
        EditorCore::Redo();
        return History::_redoSteps.size() < before;
    }
};

TEST_F(HistoryTest, EachOperationIsOneStepAndUndoRedoRestoreTheMapExactly) {
    Field();
    for (int x = -2; x <= 2; ++x) Straight({x, 0}, 1);
    struct Op {
        const char* name;
        ToolCatalog catalog;
        ToolType tool;
        Cell cell;
    };
    // Rows build on each other, because an operation stays on the map once redone: the erase hits
    // the gate put on (1, 0), and the mark finds the train put on (-1, 0). Thirteen rows stay
    // under the cap of sixteen steps, so the list can grow by one each time.
    const Op ops[] = {
        {"track piece", ToolCatalog::TrackAdd, ToolType::TrackSingleConner, {0, 2}},
        {"trigger", ToolCatalog::Marker, ToolType::TriggerAdd, {-2, 0}},
        {"train", ToolCatalog::Train, ToolType::TrainAdd, {-1, 0}},
        {"turn block", ToolCatalog::Marker, ToolType::BlockSetActive, {0, 0}},
        {"gate", ToolCatalog::Crane, ToolType::CraneGate, {1, 0}},
        {"shop", ToolCatalog::Factory, ToolType::StationPaint, {2, 0}},
        {"village", ToolCatalog::Village, ToolType::Village02, {0, -2}},
        {"creature", ToolCatalog::Creature, ToolType::Creature04, {-2, 2}},
        {"raise", ToolCatalog::Block, ToolType::BlockRaise, {2, -2}},
        {"water", ToolCatalog::Block, ToolType::BlockWater, {-3, 1}},
        {"hide", ToolCatalog::Block, ToolType::BlockHide, {3, -1}},
        {"erase", ToolCatalog::Erase, ToolType::Erase, {1, 0}},
        {"mark", ToolCatalog::Solution, ToolType::Mark, {-1, 0}},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        const GameSaveData before = Snapshot();
        const std::size_t steps = History::_steps.size();
        ASSERT_TRUE(Press(op.catalog, op.tool, op.cell));
        const GameSaveData after = Snapshot();
        ASSERT_FALSE(after == before) << "the operation changed nothing";
        EXPECT_EQ(History::_steps.size(), steps + 1);

        ASSERT_TRUE(WaitAndUndo());
        EXPECT_TRUE(Snapshot() == before);
        ASSERT_TRUE(WaitAndRedo());
        EXPECT_TRUE(Snapshot() == after);
        ASSERT_TRUE(WaitAndUndo());
        EXPECT_TRUE(Snapshot() == before);
        ASSERT_TRUE(WaitAndRedo());
        EXPECT_TRUE(Snapshot() == after);
        EXPECT_EQ(History::_steps.size(), steps + 1);
        Frames(History::ExecuteIntervalFrame);
    }
    EXPECT_TRUE(land->TrainList[0]->IsInSolution());

    // A new change after an undo empties the redo list.
    ASSERT_TRUE(WaitAndUndo());
    EXPECT_EQ(History::_redoSteps.size(), 1u);
    Press(ToolCatalog::Block, ToolType::BlockRaise, {-3, 3});
    EXPECT_TRUE(History::_redoSteps.empty());
}

TEST_F(HistoryTest, SeventeenChangesKeepSixteenSteps) {
    Field(4);
    std::vector<Cell> cells;
    for (const auto& [c, b] : land->Blocks)
        if (cells.size() < 17) cells.push_back(c);
    GameSaveData afterFirst;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Press(ToolCatalog::Block, ToolType::BlockRaise, cells[i]);
        // Press number 17 pushes out the oldest step, the one that led back to the untouched
        // field. The sixteen left lead from change 17 back to just after change 1, so this is the
        // map the last undo must reach.
        if (i == 0) afterFirst = Snapshot();
    }
    EXPECT_EQ(History::_steps.size(), static_cast<std::size_t>(History::MAX_STEP));
    for (int i = 0; i < History::MAX_STEP; ++i) ASSERT_TRUE(WaitAndUndo()) << i;
    EXPECT_TRUE(Snapshot() == afterFirst);
    EXPECT_FALSE(WaitAndUndo());
}

TEST_F(HistoryTest, UndoAndRedoWaitFourFramesAfterEachAttempt) {
    Field();
    for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}}) Press(ToolCatalog::Block, ToolType::BlockRaise, c);
    ASSERT_TRUE(WaitAndUndo());
    Frames(History::ExecuteIntervalFrame - 1);
    EXPECT_FALSE(Undo());
    // The refused try did not restart the wait: its ExecuteIntervalFrame - 1 frames and this one
    // add up to the full interval.
    Frames(1);
    EXPECT_TRUE(Undo());
    Frames(History::ExecuteIntervalFrame - 1);
    // Undo and redo share one wait, so a redo is refused as well when it follows an undo too
    // closely.
    EditorCore::Redo();
    EXPECT_EQ(History::_redoSteps.size(), 2u);  // refused: too soon
    EXPECT_TRUE(WaitAndUndo());

    // An attempt on an empty list restarts the wait all the same.
    EXPECT_FALSE(WaitAndUndo());
    Press(ToolCatalog::Block, ToolType::BlockRaise, {0, 1});
    Frames(History::ExecuteIntervalFrame - 1);
    // There is a step to undo by now, so only the wait that the empty attempt started can refuse
    // it.
    EXPECT_FALSE(Undo());
    Frames(1);
    EXPECT_TRUE(Undo());
}

TEST_F(HistoryTest, UndoActsOnlyInSelectToolAndContextStates) {
    Field();
    // Context stands last because its undo takes the one recorded step; the three refusing states
    // before it need that step still in place.
    const EditorState states[] = {EditorState::Track, EditorState::Selection, EditorState::Move,
                                  EditorState::Context};
    Press(ToolCatalog::Block, ToolType::BlockRaise, {0, 0});
    for (EditorState s : states) {
        Frames(History::ExecuteIntervalFrame);
        EditorCore::_currentState = s;
        const int told = MouseUX::UndoFinishedCount;
        EditorCore::Undo();
        const bool acts = s == EditorState::Context;
        EXPECT_EQ(History::_steps.empty(), acts) << static_cast<int>(s);
        EXPECT_EQ(MouseUX::UndoFinishedCount, told + (acts ? 1 : 0));
    }
    EXPECT_EQ(At({0, 0})->Level, 0);
}

TEST_F(HistoryTest, OnePressRecordsOneStepLabelledWithWhatTheEraseRemovedLast) {
    Field();
    for (int x = -2; x <= 2; ++x) Straight({x, 0}, 1);
    // A drag of the erase tool over five tracks.
    EditorCore::CheckHistoryOnClickLMB();
    // Only x = -2 counts as the first click, and that click records the step; the other four
    // erases change the map under the same step and replace its label.
    for (int x = -2; x <= 2; ++x) Use(ToolCatalog::Erase, ToolType::Erase, {x, 0}, 0.f, x == -2);
    EditorCore::CheckHistoryOnReleaseLMB();
    ASSERT_EQ(History::_steps.size(), 1u);
    EXPECT_EQ(History::_steps[0].TargetType, HistoryTargetType::Track);
    EXPECT_EQ(land->TracksFlag.Count(), 0);

    // The last block of this drag gives nothing.
    Straight({0, 1}, 1);
    EditorCore::CheckHistoryOnClickLMB();
    Use(ToolCatalog::Erase, ToolType::Erase, {0, 1}, 0.f, true);
    // (1, 1) is bare, so this later erase changes the step's label from Track to UnKnow.
    Use(ToolCatalog::Erase, ToolType::Erase, {1, 1}, 0.f, false);
    EditorCore::CheckHistoryOnReleaseLMB();
    ASSERT_EQ(History::_steps.size(), 2u);
    EXPECT_EQ(History::_steps[1].TargetType, HistoryTargetType::UnKnow);

    // A drag whose press reached no block records nothing for what it changes.
    EditorCore::CheckHistoryOnClickLMB();
    // For x = 2 the cell (2, 2) lies outside the radius-3 field, as 2 + 2 > 3, and Use() passes a
    // null object.
    for (int x = -2; x <= 2; ++x) Use(ToolCatalog::Block, ToolType::BlockRaise, {x, 2}, 0.f, false);
    EditorCore::CheckHistoryOnReleaseLMB();
    EXPECT_EQ(History::_steps.size(), 2u);
    EXPECT_EQ(At({0, 2})->Level, 1);
}

TEST_F(HistoryTest, MarkAndUnmarkTakeOneObjectPerPressInTheirOrder) {
    Field();
    (*LevelManager::UsableRes)[ResType::Train] = false;
    TrackObject* head = Straight({0, 0}, 1);
    TrackObject* tail = Straight({-1, 0}, 1);
    Train* train = land->AddTrain(head, true, false);
    train->AddPart(Def::TrainCabinPoolID, tail, true);
    // Marked ahead so that unmarking the train can be seen to clear the track under its second car
    // as well; the rows therefore begin with tail true.
    tail->ToolMarkSolution();

    struct Step {
        ToolType tool;
        bool train, head, tail;
    };
    const Step steps[] = {
        {ToolType::Mark, true, false, true},      // the train first
        {ToolType::Mark, true, true, true},       // then the track
        {ToolType::Mark, true, true, true},       // then the track again, still a step
        {ToolType::UnMark, true, false, true},    // unmarking starts with the track
        {ToolType::UnMark, false, false, false},  // then the train, with the start tracks of its cars
        {ToolType::UnMark, false, false, false},  // nothing left: no step
    };
    for (const Step& s : steps) {
        // Press() returns true even for the last row, where nothing is left to unmark; the step
        // count below shows the difference, with six presses and five steps.
        EXPECT_TRUE(Press(ToolCatalog::Solution, s.tool, {0, 0}));
        EXPECT_EQ(train->IsInSolution(), s.train);
        EXPECT_EQ(head->IsInSolution(), s.head);
        EXPECT_EQ(tail->IsInSolution(), s.tail);
    }
    EXPECT_EQ(History::_steps.size(), 5u);
    EXPECT_FALSE(EditorCore::_checkMarkBlock(true, At({1, 0})));  // no track, no mark

    // Marking a train made its kind usable with the marked count as its limit.
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Train));
    // Read after the train was unmarked again: the kind stays usable and the limit stays at 1.
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Train), 1);
}

TEST_F(HistoryTest, MarkOnAFarSideTrackMarksTheSubtractShop) {
    Field();
    Straight({0, 0}, 1);
    Straight({-1, 2}, 1);
    ASSERT_TRUE(EditorCore::ToolAddFactory(At({0, 0}), StationType::Subtract, 0, false));
    StationObject* view = At({0, 0})->Station->GetStationView();
    ASSERT_NE(view, nullptr);
    // The shop at (0, 0) faces 0 and reaches to (-1, 2). A mark on that far cell goes to the shop
    // and not to the track lying there, and the unmark takes the same way.
    Press(ToolCatalog::Solution, ToolType::Mark, {-1, 2});
    EXPECT_TRUE(view->IsInSolution());
    EXPECT_FALSE(At({-1, 2})->GetTrack()->IsInSolution());
    EXPECT_EQ(EditorCore::MarkedRes[ResType::Subtract], 1);
    Press(ToolCatalog::Solution, ToolType::UnMark, {-1, 2});
    EXPECT_FALSE(view->IsInSolution());
}

TEST_F(HistoryTest, PlayTestRemovesTheSolutionFixesTheRestAndLeavingRestoresTheMap) {
    Field();
    for (int x = -2; x <= 2; ++x) Straight({x, 0}, 1);
    Straight({2, 1}, 1);
    land->AddTrain(At({-2, 0})->GetTrack(), true, false);
    // The solution: a track with a train on it, a warehouse, a trigger and a turn block.
    Press(ToolCatalog::Solution, ToolType::Mark, {2, 1});
    // The track is marked first because an object placed on a marked track takes over the mark, so
    // the train needs no marking press of its own.
    Press(ToolCatalog::Train, ToolType::TrainAdd, {2, 1});
    Press(ToolCatalog::Solution, ToolType::Mark, {0, 0});
    Press(ToolCatalog::Crane, ToolType::CraneWarehouse, {0, 0});
    Press(ToolCatalog::Solution, ToolType::Mark, {-1, 0});
    Press(ToolCatalog::Marker, ToolType::TriggerAdd, {-1, 0});
    Press(ToolCatalog::Solution, ToolType::Mark, {1, 0});
    Press(ToolCatalog::Marker, ToolType::BlockSetActive, {1, 0});
    ASSERT_EQ(land->TrainList.size(), 2u);
    ASSERT_TRUE(land->TrainList[1]->IsInSolution());
    const GameSaveData design = Snapshot();

    EditorCore::EnterTestMode();
    EXPECT_TRUE(EditorCore::TestMode);
    for (Cell c : {Cell{2, 1}, Cell{0, 0}, Cell{-1, 0}, Cell{1, 0}}) EXPECT_FALSE(At(c)->HasTrack());
    EXPECT_TRUE(At({2, 0})->HasTrack());
    EXPECT_EQ(land->TrainList.size(), 1u);
    EXPECT_TRUE(At({0, 0})->Station->IsEmpty());
    EXPECT_FALSE(land->HasTrigger(At({-1, 0})));
    EXPECT_FALSE(At({1, 0})->IsRotatable());
    // Of the two trains, the unmarked one at (-2, 0) stays on the map, and it counts as what the
    // player starts with.
    EXPECT_EQ(LevelManager::StartRes.At(ResType::Train), 1);

    // What was there before the test is fixed; what the designer adds during it is not.
    Press(ToolCatalog::Erase, ToolType::Erase, {-2, 0});
    EXPECT_EQ(land->TrainList.size(), 1u);
    Press(ToolCatalog::Train, ToolType::TrainAdd, {2, 0});
    ASSERT_EQ(land->TrainList.size(), 2u);
    Press(ToolCatalog::Erase, ToolType::Erase, {2, 0});
    EXPECT_EQ(land->TrainList.size(), 1u);
    // The first erase took the train added during the test; this one reaches the track beneath,
    // which belongs to the design and so stays.
    Press(ToolCatalog::Erase, ToolType::Erase, {2, 0});
    EXPECT_TRUE(At({2, 0})->HasTrack());

    EditorCore::ExitTestMode();
    EXPECT_FALSE(EditorCore::TestMode);
    EXPECT_TRUE(Snapshot() == design);
    EXPECT_TRUE(At({2, 1})->GetTrack()->IsInSolution());
    EXPECT_TRUE(At({1, 0})->IsRotatableInSolution());
    Frames(1);
    for (const auto& t : land->TrainList)
        for (const TrainPart* p : t->Parts) {
            ASSERT_NE(p->StartTrack, nullptr);
            // After leaving, a car must stand at path position 0.5 of its start track, taken in
            // its start direction; the small tolerance allows for float rounding.
            const glm::vec3 start = p->StartTrack->GetPathPos(0.5f, p->StartForward);
            EXPECT_LT(glm::distance(p->transform()->position(), start), 1e-4f);
        }
}

TEST_F(HistoryTest, InFreePlayTheMapsOwnObjectsStayFixedAcrossUndoAndRedo) {
    Field(2);
    for (int x = -1; x <= 1; ++x) Straight({x, 0}, 1);
    land->AddTrain(At({0, 0})->GetTrack(), true, false);
    // Saved and loaded again, these tracks and the train count as the level's own, so free play
    // keeps them fixed, unlike the track added later at (0, 1).
    GameSaveData level = Snapshot();
    land->Reset();
    LevelManager::Mode = LevelEditorMode::Free;
    ASSERT_TRUE(SystemTool::LoadedGameDataToScene(level, false));
    levelManager->_currentLevelData = std::make_shared<GameSaveData>(level);
    ASSERT_EQ(land->TrainList.size(), 1u);

    Press(ToolCatalog::TrackAdd, ToolType::TrackSingleStraight, {0, 1});
    ASSERT_TRUE(At({0, 1})->HasTrack());
    ASSERT_TRUE(WaitAndUndo());
    EXPECT_EQ(History::_steps.size(), 1u);
    Frames(1);
    EXPECT_FALSE(At({0, 1})->HasTrack());
    EXPECT_TRUE(History::_steps.empty());  // the undone step goes a frame later
    ASSERT_TRUE(WaitAndRedo());
    EXPECT_TRUE(At({0, 1})->HasTrack());

    Press(ToolCatalog::Erase, ToolType::Erase, {0, 0});
    EXPECT_EQ(land->TrainList.size(), 1u);
    Press(ToolCatalog::Erase, ToolType::Erase, {-1, 0});
    EXPECT_TRUE(At({-1, 0})->HasTrack());
    // Undo and redo have reloaded the map in between, yet the player's own track must still be
    // erasable and the level's must not.
    Press(ToolCatalog::Erase, ToolType::Erase, {0, 1});
    EXPECT_FALSE(At({0, 1})->HasTrack());
}

TEST_F(HistoryTest, ResetMapClearsTheMapSpeedAndLayerLocks) {
    Field();
    EditorCore::SetLayerLock(EditorLayer::Track, true);
    EditorCore::SetLayerLock(EditorLayer::SoloObjects, true);
    // An index other than 1, so that the reset to 1 can be seen.
    TimeScaleManager::SetScaleIndex(3);
    EditorCore::ResetMap();
    EXPECT_EQ(land->Blocks.Count(), 0);
    EXPECT_EQ(TimeScaleManager::TimeIndex, 1);
    EXPECT_FALSE(LayerManager::IsLocking(EditorLayer::Track));
    EXPECT_FALSE(LayerManager::IsLocking(EditorLayer::SoloObjects));
}

}  // namespace
}  // namespace TamselPuzzle
