// Edits that once lost or corrupted a level: each on a small map.
#include <gtest/gtest.h>

#include "SelectionFixture.h"

namespace TamselPuzzle {

namespace {
// Runs group edits on a small field and checks that objects, resource tables and history steps
// survive them. A test builds tracks and buildings straight through the land, selects them with
// DragAll() or the selection box, applies an edit, then reads the blocks or compares two
// snapshots. The level manager, editor core and history are static, so their values carry over
// from one edit to the next. stations() counts the cells the land lists as holding a station.
std::size_t stations() {
    return Land::StationBlocks.Keys().size();
}
}  // namespace

TEST_F(SelectionTest, ATrainBoxMovedWithItsBuildingKeepsTheBuilding) {
    Field(3);
    Straight({0, 0}, 1);
    Straight({1, 0}, 1);
    land->BuildGate(At({0, 0}), 0, false);
    land->AddTrain(land->GetTrackAt({0, 0}), true, false);
    DragAll();
    Move({0, 1});
    EXPECT_TRUE(At({0, 1})->Station->IsGate());
    EXPECT_NE(land->GetTrainAt({0, 1}), nullptr);
    // A count of 1 covers both ends of the move: a lost entry would give 0, an old one left behind
    // at (0, 0) would give 2.
    EXPECT_EQ(stations(), 1u);
}

TEST_F(SelectionTest, AMoveOntoObjectsLeftOutOfItIsRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void()> build;  // the unselected object east of the moved line
    };
    const std::vector<Case> cases = {
        {"a village",
         [&] {
             At({2, 0})->AttachObject->NewVillage("village3", 0);
         }},
        {"a train on its track",
         [&] {
             Straight({2, 0}, 2);
             land->AddTrain(land->GetTrackAt({2, 0}), true, false)->SetLoadedFromMap(true);
         }},
        {"a fixed track in free play",
         [&] {
             LevelManager::Mode = LevelEditorMode::Free;
             Straight({2, 0}, 2)->SetLoadedFromMap(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        land->Reset();
        // The free play case switches the mode inside its build, so it is set back here before the
        // next map is made.
        LevelManager::Mode = LevelEditorMode::Editor;
        Field(3);
        Straight({0, 0}, 1);
        Straight({1, 0}, 1);
        land->BuildGate(At({1, 0}), 0, false);
        c.build();
        const GameSaveData before = Snapshot();
        const std::size_t steps = History::_steps.size();
        // Select only the line and its gate, then move it one cell east onto the other object.
        ASSERT_TRUE(SelectionBox::CheckQuickMovableAndSelect(
            ObjectHighlightManager::HighlightOf(At({1, 0})->Station.get())));
        // Moved by (1, 0), the line lands on (1, 0) and (2, 0); the first is its own cell, so only
        // the object at (2, 0) can stop it.
        box->_selectedTrack = {At({0, 0}), At({1, 0})};
        Move({1, 0});
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(History::_steps.size(), steps);
    }
}

TEST_F(SelectionTest, ABuildingRefusedAtItsTargetPutsTheWholeGroupBack) {
    Field(3);
    Straight({0, 0}, 1);
    land->BuildClockTower(At({0, 0}), 0, false);
    At({1, 0})->LoadToWater();
    const GameSaveData before = Snapshot();
    DragAll();
    Move({1, 0});
    EXPECT_TRUE(At({0, 0})->Station->IsClockTower());
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SelectionTest, LeavingTheSelectionDuringAMoveKeepsTurnBlocksWhole) {
    Field(2);
    Track({0, 0}, TrackType::Conner, 2);
    land->SetBlockRotatable(At({0, 0}), 4, false);
    ASSERT_TRUE(SelectionBox::CheckQuickMovableAndSelect(
        ObjectHighlightManager::HighlightOf(land->GetTrackAt({0, 0}))));
    EditorCore::SetMoveMode();
    SelectionBox::OnStartMove();
    // Starting a move lifts the turn block off its cell, and ExitSelection() has to put it back
    // with group 4 although no move was finished.
    EXPECT_FALSE(At({0, 0})->IsRotatable());
    SelectionBox::ExitSelection();
    EXPECT_TRUE(At({0, 0})->IsRotatable());
    EXPECT_EQ(At({0, 0})->LogicGroup, 4);
    const GameSaveData saved = Snapshot();
    EXPECT_EQ(saved.SpecialBlocks.size(), 1u);
}

TEST_F(SelectionTest, GroupEditsClearThePassedFlag) {
    Field(2);
    Straight({0, 0}, 1);
    At({1, -1})->AttachObject->NewVillage("village3", 0);
    // Removal comes last because the next DragAll() would find nothing left to select.
    for (auto edit : std::vector<std::function<void()>>{[&] {
                                                            Move({0, 1});
                                                        },
                                                        [] { SelectionBox::RotateCw(); },
                                                        [] { SelectionBox::RemoveSelected(); }}) {
        DragAll();
        // Raised after the drag, so clearing it can only be the work of the edit itself.
        LevelManager::SetAutomatonPass();
        edit();
        EXPECT_FALSE(LevelManager::GetAutomatonPass());
    }
}

TEST_F(SelectionTest, BoxTurnGoesClockwiseAndTestsTheNewFootprintsLevel) {
    Field(2);
    At({0, 0})->AttachObject->NewVillage(Def::ToolType2Name(ToolType::Village16), 2);
    // A clockwise turn lowers Direction by one, here from 2 to 1, and the village would then cover
    // (0, 1); raised to 1, that cell refuses the turn until it is level again.
    At({0, 1})->SetLevelAndHeight(1);
    DragAll();
    SelectionBox::RotateCw();
    EXPECT_EQ(At({0, 0})->AttachObject->Direction, 2);
    At({0, 1})->SetLevelAndHeight(0);
    SelectionBox::RotateCw();
    EXPECT_EQ(At({0, 0})->AttachObject->Direction, 1);
}

TEST_F(SelectionTest, OccupiedBlocksRefuseToHide) {
    Field(2);
    Straight({0, 0}, 1);
    Straight({1, 0}, 1);
    land->AddTrain(land->GetTrackAt({1, 0}), true, false);
    const std::size_t steps = History::_steps.size();
    for (Cell c : {Cell{0, 0}, Cell{1, 0}}) {
        Press(ToolCatalog::Block, ToolType::BlockHide, c);
        EXPECT_TRUE(At(c)->Visible);
        EXPECT_EQ(LastTerm(), "MSG/cannot_hide_occupied_block");
    }
    // Compared before the last press, since hiding an empty block does record a step.
    EXPECT_EQ(History::_steps.size(), steps);
    Press(ToolCatalog::Block, ToolType::BlockHide, {-1, 1});
    EXPECT_FALSE(At({-1, 1})->Visible);
}

TEST_F(SelectionTest, UndoRestoresTheResourceTablesAndTheMarkCounts) {
    Field(2);
    Straight({0, 0}, 1);
    land->AddTrain(land->GetTrackAt({0, 0}), true, false);
    LevelManager::SetResourceLimit(ResType::Train, 0);
    (*LevelManager::UsableRes)[ResType::Train] = false;
    // One press marks one object and takes the train before its track, which makes the train kind
    // usable and counts it once.
    Press(ToolCatalog::Solution, ToolType::Mark, {0, 0});
    ASSERT_EQ(EditorCore::MarkedRes[ResType::Train], 1);
    ASSERT_TRUE(LevelManager::GetUsableRes(ResType::Train));
    Frames(History::ExecuteIntervalFrame + 1);
    EditorCore::SetSelectMode();
    EditorCore::Undo();
    EXPECT_FALSE(LevelManager::GetUsableRes(ResType::Train));
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Train), 0);
    EXPECT_EQ(EditorCore::MarkedRes[ResType::Train], 0);
}

TEST_F(SelectionTest, UndoInThePlayTestLeavesTheTestsObjectsChangeable) {
    Field(2);
    Straight({0, 0}, 1);
    Straight({1, 0}, 1);
    EditorCore::EnterTestMode();
    Frames(History::ExecuteIntervalFrame + 1);
    Press(ToolCatalog::Train, ToolType::TrainAdd, {1, 0});
    Press(ToolCatalog::Train, ToolType::TrainAdd, {0, 0});
    ASSERT_EQ(land->TrainList.size(), 2u);
    EditorCore::SetSelectMode();
    EditorCore::Undo();
    ASSERT_EQ(land->TrainList.size(), 1u);
    // The undo takes back the second train by restoring a snapshot, which must still tell the
    // test's own train from the track that was there before the test.
    EXPECT_TRUE(land->GetTrainAt({1, 0})->CanModify());
    EXPECT_FALSE(land->GetTrackAt({0, 0})->CanModify());
    EditorCore::ExitTestMode();
}

}  // namespace TamselPuzzle
