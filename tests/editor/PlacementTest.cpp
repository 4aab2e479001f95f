// Placing, erasing and block editing: facing, clearing order, refusals, mark inheritance, the subtract
// shop's far cell, covered blocks and the drag-added blocks.
#include <gtest/gtest.h>

#include "EditorFixture.h"

namespace TamselPuzzle {
namespace {

// Applies the placing, erasing and block tools to a small field and checks what the block then
// holds, which message was shown, and whether a history step was recorded. Press() arms and
// releases the history around one click, Use() applies the tool alone, and some tests call
// EditorCore directly. A tool call can return true although the edit was refused, so the checks
// read the block, LastTerm() and History::_steps as well. Several case tables run on one map, so a
// row may depend on the rows before it.
TEST_F(EditorTest, TrackPiecesFaceTheCursorPlusOne) {
    Field();
    struct Case {
        ToolType tool;
        float dir;
        TrackType type;
        int startPort;
    };
    // The start port is (cursor + 1) % 6: cursor 2 gives 3, and cursor 5 wraps to 0. Without a
    // direction the port is 4, as it would be for a cursor of 3.
    const Case cases[] = {
        {ToolType::TrackSingleStraight, 2, TrackType::Straight, 3},
        {ToolType::TrackSingleConner, 5, TrackType::Conner, 0},
        {ToolType::TrackSingleSlope, 0, TrackType::Slope, 1},
        {ToolType::TrackSingleSlopeConner2, None, TrackType::SlopeConnerCounter, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToolTypeName(c.tool));
        ASSERT_TRUE(Press(ToolCatalog::TrackAdd, c.tool, {0, 0}, c.dir));
        const TrackObject* t = At({0, 0})->GetTrack();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Type, c.type);
        EXPECT_EQ(t->StartPort, c.startPort);
    }
    // Each press replaces the piece before it on the same block, so four recorded steps leave a
    // single track.
    EXPECT_EQ(land->TracksFlag.Count(), 1);
    EXPECT_EQ(History::_steps.size(), 4u);

    // Tracks never cover what stands on a track.
    Straight({1, 0}, 1);
    land->AddTrigger(At({1, 0}), 2, false, true);
    EXPECT_FALSE(Use(ToolCatalog::TrackAdd, ToolType::TrackSingleConner, {1, 0}));
    EXPECT_TRUE(At({1, 0})->GetTrack()->IsStraight());
}

TEST_F(EditorTest, TrainsFaceAlongTheTrackByTheCursor) {
    Field();
    Straight({0, 0}, 0);
    struct Case {
        float dir;
        bool forward;
    };
    // Start port 0: cursor 0..2 faces port 2 ((2 + 1) % 6 != 0: forward), the others port 5 (backward).
    const Case cases[] = {{2, true}, {0, true}, {3, false}, {5, false}, {None, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Use(ToolCatalog::Train, ToolType::TrainAdd, {0, 0}, c.dir));
        ASSERT_EQ(land->TrainList.size(), 1u) << c.dir;  // the block is cleared first
        // For cursor 3 the port faced is 5, and (5 + 1) % 6 gives 0, the start port, so the train
        // runs backward; None ends the same way.
        EXPECT_EQ(land->TrainList[0]->Parts[0]->StartForward, c.forward) << c.dir;
    }
}

TEST_F(EditorTest, ObjectsPlacedOnAMarkedTrackAreMarked) {
    Field();
    // The five tracks are marked before anything is placed, since the mark is taken over at the
    // moment of placing.
    for (int x = -2; x <= 2; ++x) Straight({x, 0}, 1)->ToolMarkSolution();
    ASSERT_TRUE(Use(ToolCatalog::Marker, ToolType::TriggerAdd, {-2, 0}));
    ASSERT_TRUE(Use(ToolCatalog::Marker, ToolType::BlockSetActive, {-1, 0}));
    ASSERT_TRUE(Use(ToolCatalog::Crane, ToolType::CraneGate, {0, 0}));
    ASSERT_TRUE(Use(ToolCatalog::Factory, ToolType::StationPolish, {1, 0}));
    ASSERT_TRUE(Use(ToolCatalog::Train, ToolType::TrainAdd, {2, 0}));

    EXPECT_TRUE(land->GetTrigger({-2, 0})->IsInSolution());
    EXPECT_TRUE(At({-1, 0})->IsRotatableInSolution());
    for (Cell c : {Cell{0, 0}, Cell{1, 0}}) {
        ASSERT_NE(At(c)->Station->GetStationView(), nullptr);
        EXPECT_TRUE(At(c)->Station->GetStationView()->IsInSolution());
    }
    ASSERT_EQ(land->TrainList.size(), 1u);
    EXPECT_TRUE(land->TrainList[0]->IsInSolution());
    // Five marked tracks count five; the gate and the shop on them add to their own kinds and not
    // to the tracks.
    EXPECT_EQ(EditorCore::MarkedRes[ResType::Track], 5);
    EXPECT_EQ(EditorCore::MarkedRes[ResType::Gate], 1);
    EXPECT_EQ(EditorCore::MarkedRes[ResType::Polish], 1);

    // On an unmarked track nothing is marked.
    Straight({0, 2}, 1);
    ASSERT_TRUE(Use(ToolCatalog::Crane, ToolType::CraneWarehouse, {0, 2}));
    EXPECT_FALSE(At({0, 2})->Station->GetStationView()->IsInSolution());
}

TEST_F(EditorTest, LimitsRefuseTriggersTrainsAndTurnBlocksBeforeAnythingChanges) {
    Field();
    struct Case {
        ResType kind;
        ToolCatalog catalog;
        ToolType tool;
    };
    const Case cases[] = {
        {ResType::Trigger, ToolCatalog::Marker, ToolType::TriggerAdd},
        {ResType::Train, ToolCatalog::Train, ToolType::TrainAdd},
        {ResType::ActiveBlock, ToolCatalog::Marker, ToolType::BlockSetActive},
    };
    Straight({0, 0}, 1);
    Straight({1, 0}, 1);
    LevelManager::Mode = LevelEditorMode::Free;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResTypeName(c.kind)));
        // One of the kind on the map already, and a limit of one on top of none at the start.
        Use(c.catalog, c.tool, {1, 0});
        LevelManager::StartRes = LevelManager::ZeroCountTable();
        LevelManager::SetResourceLimit(c.kind, 1);
        const GameSaveData before = Snapshot();
        const std::size_t steps = History::_steps.size();
        // A result of true does not mean the object was placed; the unchanged map and step count
        // below show the refusal.
        EXPECT_TRUE(Press(c.catalog, c.tool, {0, 0}));
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(History::_steps.size(), steps);
        LevelManager::SetResourceLimit(c.kind, 0);
        // The next kind needs a bare straight track at (1, 0), so the block is emptied and its
        // track laid anew.
        EditorCore::EraseAllFromBlock(At({1, 0}), true);
        Straight({1, 0}, 1);
    }
}

TEST_F(EditorTest, BuildingsNeedAStraightTrackOnEarth) {
    Field();
    Track({0, 0}, TrackType::Conner, 1);
    Straight({1, 0}, 1);
    At({1, 0})->EditToWater();
    Straight({2, 0}, 1);
    // Hidden straight through the block, because the hide tool refuses a block with a track on it.
    At({2, 0})->SetVisible(false);
    struct Case {
        Cell cell;
        ToolType tool;
        const char* term;
    };
    const Case cases[] = {
        {{0, 0}, ToolType::CraneGate, "MSG/straight_track_required"},
        {{0, 0}, ToolType::StationCut, "MSG/straight_track_required"},
        {{1, 0}, ToolType::CraneClockTower, "MSG/cannot_build_on_water"},
        {{1, 0}, ToolType::FactoryAssembly, "MSG/cannot_build_on_water"},
        {{2, 0}, ToolType::CraneWarehouse, "MSG/visible_area_required"},
        {{2, 0}, ToolType::StationScale, "MSG/visible_area_required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToolTypeName(c.tool));
        LandBlock* b = At(c.cell);
        // Picks the call by the order of ToolType: the crane tools used here come no later than
        // CraneWarehouse, the factory tools after it. A new row has to fit that order to reach the
        // right call.
        const bool crane = c.tool <= ToolType::CraneWarehouse;
        const bool built =
            crane ? EditorCore::ToolAddCrane(b, Station::GetTypeIdFromEditorTool(c.tool), 0, true)
                  : EditorCore::ToolAddFactory(b, Station::GetTypeIdFromEditorTool(c.tool), 0, true);
        EXPECT_FALSE(built);
        EXPECT_EQ(LastTerm(), c.term);
        EXPECT_TRUE(b->Station->IsEmpty());
    }
    // The refusals come before a step is recorded, so the history stays empty.
    EXPECT_TRUE(History::_steps.empty());
}

TEST_F(EditorTest, SubtractShopNeedsALevelTrackedFarCellAndStraightensIt) {
    Field();
    // Start port 1 and cursor 0: the shop faces 0, so its far cell is (-1, 2).
    Straight({0, 0}, 1);
    const Cell far{-1, 2};
    Track(far, TrackType::Conner, 3);
    At(far)->SetLevelAndHeight(1);
    // One armed press covers both tries. The refused one must not use it up, since the second try
    // records its step without arming again.
    EditorCore::CheckHistoryOnClickLMB();
    EXPECT_TRUE(Use(ToolCatalog::Factory, ToolType::StationSubtract, {0, 0}));
    EXPECT_EQ(LastTerm(), "MSG/uneven_terrain");
    EXPECT_TRUE(At({0, 0})->Station->IsEmpty());
    EXPECT_TRUE(History::_steps.empty());

    At(far)->SetLevelAndHeight(0);
    ASSERT_TRUE(Use(ToolCatalog::Factory, ToolType::StationSubtract, {0, 0}));
    ASSERT_TRUE(At({0, 0})->Station->IsSubtract());
    EXPECT_EQ(land->GetSubtractFarCoords(At({0, 0})), far);
    // The corner piece with start port 3 has become a straight one with start port 1, the same as
    // the track under the shop.
    EXPECT_TRUE(At(far)->GetTrack()->IsStraight());
    EXPECT_EQ(At(far)->GetTrack()->StartPort, 1);
    EXPECT_EQ(History::_steps.size(), 1u);

    // The far-side track stays with its shop; once the shop goes it may be erased.
    EditorCore::ToolErase(At(far), true);
    EXPECT_TRUE(At(far)->HasTrack());
    EditorCore::ToolErase(At({0, 0}), true);
    EXPECT_TRUE(At({0, 0})->Station->IsEmpty());
    EditorCore::ToolErase(At(far), true);
    EXPECT_FALSE(At(far)->HasTrack());
}

TEST_F(EditorTest, SubtractShopFarCellRefusals) {
    Field();
    const Cell far{-1, 2};
    // Tries the shop with facing 0 and expects the given message and an empty block. The calls
    // below change the state of the far cell step by step, so a message can be traced to its
    // cause.
    auto refused = [this](Cell shop, const char* term) {
        EXPECT_FALSE(EditorCore::ToolAddFactory(At(shop), StationType::Subtract, 0, true));
        EXPECT_EQ(LastTerm(), term);
        EXPECT_TRUE(At(shop)->Station->IsEmpty());
    };
    Straight({0, 0}, 1);
    Track(far, TrackType::Straight, 1);
    At(far)->EditToWater();
    refused({0, 0}, "MSG/cannot_build_on_water");
    At(far)->EditToEarth();
    // With the ground dry again, the missing track is the one reason left to refuse.
    land->ForceRemoveTrackAndTrigger(At(far), false);
    refused({0, 0}, "MSG/track_required");

    // The far cell already serves the shop at (1, 1).
    Track(far, TrackType::Straight, 1);
    Straight({1, 1}, 0);
    ASSERT_TRUE(EditorCore::ToolAddFactory(At({1, 1}), StationType::Subtract, 1, false));
    // From (1, 1) facing 1 the far cell is (-1, 2), the same as from (0, 0) facing 0. Both shops
    // want one cell, and the refusal below depends on that.
    ASSERT_EQ(land->GetSubtractFarCoords(At({1, 1})), far);
    refused({0, 0}, "MSG/invalid_terrain");

    // The far cell of (2, 1) lies beyond the field.
    Straight({2, 1}, 1);
    // Facing 0 adds (-1, 2), which gives (1, 3); 1 + 3 is over the radius of 3, so there is no
    // block.
    refused({2, 1}, "MSG/invalid_terrain");
    EXPECT_TRUE(History::_steps.empty());
}

TEST_F(EditorTest, PortalWithFiveFullGroupsRecordsAndClearsButBuildsNothing) {
    Field(4);
    int i = 0;
    for (int x = -3; x <= 3 && i < 10; ++x)
        for (int y : {-1, 1}) {
            if (i == 10) break;
            Straight({x, y}, 1);
            // i / 2 puts two portals in a group: 0 and 1 in group 0, up to 8 and 9 in group 4.
            ASSERT_TRUE(land->BuildPortal(At({x, y}), 0, i / 2, false));
            ++i;
        }
    Straight({0, 3}, 1);
    land->AddTrigger(At({0, 3}), 2, false, true);
    // The block is recorded and cleared before the full groups stop the build, so the trigger goes
    // and the step stays though no portal is built.
    EXPECT_TRUE(Press(ToolCatalog::Crane, ToolType::CranePortal, {0, 3}));
    EXPECT_EQ(History::_steps.size(), 1u);
    EXPECT_FALSE(land->HasTrigger(At({0, 3})));
    EXPECT_TRUE(At({0, 3})->Station->IsEmpty());
}

TEST_F(EditorTest, CreaturesReplaceCreaturesAndVillagesNeedAnEmptyBlock) {
    Field();
    At({0, 0})->AttachObject->NewCreature("creature1", 0);
    Straight({1, 0}, 1);
    struct Case {
        ToolCatalog catalog;
        ToolType tool;
        Cell cell;
        std::string poolId;  // empty: refused
    };
    const Case cases[] = {
        {ToolCatalog::Creature, ToolType::Creature02, {0, 0}, "creature2"},
        {ToolCatalog::Village, ToolType::Village01, {1, 0}, ""},
        {ToolCatalog::Creature, ToolType::Creature03, {1, 0}, ""},
        {ToolCatalog::Village, ToolType::Village02, {-1, 0}, "village2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToolTypeName(c.tool));
        // Emptied for each row, since two rows expect the same message and an old one would pass
        // for the second.
        Terms().clear();
        Press(c.catalog, c.tool, c.cell, 1.f);
        if (c.poolId.empty()) {
            EXPECT_EQ(LastTerm(), "MSG/invalid_terrain");
        } else {
            EXPECT_TRUE(At(c.cell)->HasSoloObject());
            EXPECT_EQ(At(c.cell)->AttachObject->PoolId, c.poolId);
            EXPECT_EQ(At(c.cell)->AttachObject->Direction, 5);  // the cursor mirrored
        }
    }
    EXPECT_EQ(At({0, 0})->AttachObject->PoolId, "creature2");
    // The two placements record a step, the two refusals do not.
    EXPECT_EQ(History::_steps.size(), 2u);
}

TEST_F(EditorTest, EraseTakesTheTopmostThingFirst) {
    Field();
    Straight({0, 0}, 1);
    land->BuildWarehouse(At({0, 0}), 0, false);
    land->AddTrain(At({0, 0})->GetTrack(), true, false);
    At({1, 0})->AttachObject->NewVillage("village2", 0);
    // With this flag off a bare block is not erasable, which the fourth row expects.
    EditorCore::EraseToolFirstClickOnEmptyBlock = false;

    struct Case {
        Cell cell;
        HistoryTargetType removed;
    };
    // The first four rows peel one block: train, then warehouse, then track, then nothing, so
    // their order matters.
    const Case cases[] = {
        {{0, 0}, HistoryTargetType::Train}, {{0, 0}, HistoryTargetType::Station},
        {{0, 0}, HistoryTargetType::Track}, {{0, 0}, HistoryTargetType::UnKnow},
        {{1, 0}, HistoryTargetType::Solo},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditorCore::IsBlockErasable(At(c.cell)), c.removed != HistoryTargetType::UnKnow);
        EditorCore::CheckHistoryOnClickLMB();
        EXPECT_TRUE(Use(ToolCatalog::Erase, ToolType::Erase, c.cell));
        ASSERT_FALSE(History::_steps.empty());
        EXPECT_EQ(History::_steps.back().TargetType, c.removed);
    }
    EXPECT_TRUE(land->TrainList.empty());
    EXPECT_FALSE(At({1, 0})->HasSoloObject());
}

TEST_F(EditorTest, EraseOnAnEmptyBlockHidesItOnlyWhenDesigning) {
    Field();
    EditorCore::EraseToolFirstClickOnEmptyBlock = true;
    struct Case {
        const char* name;
        bool testMode;
        bool blockLocked;
        bool hidden;
    };
    // The designing row comes last because it hides the block that the rows before it need
    // visible.
    const Case cases[] = {
        {"play test", true, false, false},
        {"block layer locked", false, true, false},
        {"designing", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorCore::TestMode = c.testMode;
        EditorCore::SetLayerLock(EditorLayer::Block, c.blockLocked);
        EXPECT_EQ(EditorCore::IsBlockErasable(At({2, 0})), c.hidden);
        EditorCore::ToolErase(At({2, 0}), true);
        EXPECT_EQ(!At({2, 0})->Visible, c.hidden);
    }
    // Left over from the locked row, as hiding the block in the row after it shows no message.
    EXPECT_EQ(LastTerm(), "MSG/layer_locked");
}

TEST_F(EditorTest, LockedLayersStopTheEraseAtTheirObject) {
    Field();
    Straight({0, 0}, 1);
    land->AddTrain(At({0, 0})->GetTrack(), true, false);
    EditorCore::SetLayerLock(EditorLayer::OnTrack, true);
    // The track layer is open, but the erase starts at the train, meets the lock there and does
    // not go on to the track.
    EditorCore::ToolErase(At({0, 0}), true);
    EXPECT_EQ(LastTerm(), "MSG/layer_locked");
    EXPECT_EQ(land->TrainList.size(), 1u);
    EXPECT_TRUE(At({0, 0})->HasTrack());                   // a refusal ends the erase
    EXPECT_TRUE(EditorCore::IsBlockErasable(At({0, 0})));  // only the block layer counts there
}

TEST_F(EditorTest, RaisingMovesWhatTheObjectCovers) {
    Field();
    Straight({0, 0}, 1);
    // The far cell needs a track of its own, or the shop would be refused.
    Straight({-1, 2}, 1);
    ASSERT_TRUE(EditorCore::ToolAddFactory(At({0, 0}), StationType::Subtract, 0, false));
    ASSERT_TRUE(At({0, 0})->Station->IsSubtract());
    EXPECT_TRUE(EditorCore::BlockRaise(Obj({0, 0})));
    // The shop's block, the two cells it covers and its far cell.
    for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{-1, 1}, Cell{-1, 2}})
        EXPECT_EQ(At(c)->Level, 1) << c.x << "," << c.y;
    EXPECT_EQ(At({1, 0})->Level, 0);
    // Lowering through the far cell moves the shop with it.
    EXPECT_TRUE(EditorCore::BlockLower(Obj({-1, 2})));
    for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{-1, 1}, Cell{-1, 2}})
        EXPECT_EQ(At(c)->Level, 0) << c.x << "," << c.y;
    // At the limit nothing changes.
    EXPECT_FALSE(EditorCore::BlockLower(Obj({2, 0})));
}

TEST_F(EditorTest, WaterEarthShowHideAndTheDragAddedFrame) {
    Field();
    Straight({0, 0}, 1);
    land->BuildGate(At({0, 0}), 0, false);
    At({1, 0})->AttachObject->NewCreature("creature1", 0);
    struct Case {
        Cell cell;
        bool water;
    };
    // Buildings, creatures and villages keep their ground dry.
    const Case cases[] = {{{0, 0}, false}, {{1, 0}, false}, {{2, 0}, true}};
    for (const Case& c : cases) {
        EditorCore::BlockWater(Obj(c.cell));
        EXPECT_EQ(At(c.cell)->IsWater(), c.water) << c.cell.x;
    }

    // A drag over the floor adds a block; in that frame water and earth change nothing.
    EditorCore::CurrToolType = ToolType::BlockEarth;
    MouseUX::IsOnFloorGrid = true;
    // (5, 0) lies outside the radius of 3, so no block is there and the drag has to create one.
    MouseUX::FloorCoords = {5, 0};
    EditorCore::AddBlockOnEmpty();
    ASSERT_NE(At({5, 0}), nullptr);
    EXPECT_TRUE(At({5, 0})->IsEarth());
    // No frame has passed since AddBlockOnEmpty(), so the water made above stays; after Frames(1)
    // the same call turns it to earth.
    EditorCore::BlockEarth(Obj({2, 0}));
    EditorCore::BlockWater(Obj({-1, 0}));
    EXPECT_TRUE(At({2, 0})->IsWater());
    EXPECT_TRUE(At({-1, 0})->IsEarth());
    Frames(1);
    EditorCore::BlockEarth(Obj({2, 0}));
    EXPECT_TRUE(At({2, 0})->IsEarth());

    // Dragging again over a hidden water block shows it and makes it earth.
    At({-2, 0})->EditToWater();
    At({-2, 0})->SetVisible(false);
    MouseUX::FloorCoords = {-2, 0};
    EditorCore::AddBlockOnEmpty();
    EXPECT_TRUE(At({-2, 0})->Visible);
    EXPECT_TRUE(At({-2, 0})->IsEarth());

    EditorCore::BlockHide(Obj({2, 0}));
    EXPECT_FALSE(At({2, 0})->Visible);
    EditorCore::SetSelectMode();
    EditorCore::BlockShow(Obj({2, 0}));
    EXPECT_TRUE(At({2, 0})->Visible);
}

TEST_F(EditorTest, ShowBlockAroundOpensTheEdgeOnlyWhileDesigning) {
    Block({0, 0});
    LevelManager::Mode = LevelEditorMode::Free;
    EditorCore::ShowBlockAround(At({0, 0}));
    EXPECT_EQ(land->Blocks.Count(), 1);
    LevelManager::Mode = LevelEditorMode::Editor;
    EditorCore::ShowBlockAround(At({0, 0}));
    // The one block and its six neighbours make 7.
    EXPECT_EQ(land->Blocks.Count(), 7);
    for (const Cell& n : HexMapTools::HexUtility::GetNeighbours({0, 0})) {
        ASSERT_NE(At(n), nullptr);
        EXPECT_TRUE(At(n)->Visible);
        EXPECT_TRUE(At(n)->IsEarth());
    }
}

TEST_F(EditorTest, DrawnTrackPiecesLayWithoutClearingOrRecording) {
    Field();
    At({0, 0})->AttachObject->NewVillage("village2", 0);
    Straight({1, 0}, 1);
    land->BuildGate(At({1, 0}), 0, false);
    // A village and a building each keep the piece off and are not cleared for it, and a tool that
    // is no track piece is refused even on a free block.
    EXPECT_FALSE(EditorCore::CreateTrack(Obj({0, 0}), ToolType::TrackStraight, 0));
    EXPECT_FALSE(EditorCore::CreateTrack(Obj({1, 0}), ToolType::TrackConner, 0));
    EXPECT_FALSE(EditorCore::CreateTrack(Obj({2, 0}), ToolType::BlockRaise, 0));
    EXPECT_TRUE(EditorCore::CreateTrack(Obj({2, 0}), ToolType::TrackConner, 1));
    EXPECT_EQ(At({2, 0})->GetTrack()->Type, TrackType::Conner);
    // The start port follows the same rule as for the single pieces: 1 + 1 = 2.
    EXPECT_EQ(At({2, 0})->GetTrack()->StartPort, 2);
    EXPECT_TRUE(History::_steps.empty());
}

}  // namespace
}  // namespace TamselPuzzle
