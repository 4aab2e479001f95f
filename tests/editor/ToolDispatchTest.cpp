// Editor states, the order of checks by which a tool is accepted on a block, the cursor test and the
// direction hints.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorFixture.h"
#include "editor/ObjectHighlightManager.h"
#include "world/objects/ArgumentOutOfRangeError.h"

namespace TamselPuzzle {
namespace {

// Puts editor tools on a small hex map and checks which blocks take them and what message a
// refusal leaves. State, tool and catalog are static members of EditorCore, so a test sets them
// first and then asks. Use performs a tool on a cell and may change the map; ChkToolValidOnBlock
// judges a block for the cursor, and its tables rely on the map staying as it was. Terms() keeps
// its messages between uses, so the loops that compare them clear it first. Layer locks and
// LevelManager::Mode are shared too and must be set before the tool is tried.
TEST_F(EditorTest, StatesSetToolAndCatalogAndOnlyContextKeepsThem) {
    EditorCore::SetToolMode(ToolCatalog::Crane, ToolType::CranePortal);
    EXPECT_TRUE(EditorCore::IsInState(EditorState::Tool));
    EXPECT_TRUE(EditorCore::IsToolShowContextAfterExit());

    // The counter is a running total, so it is read before the switch and compared after it.
    // Opening a context pop-up must leave it alone, while each setter in the table below adds one.
    const int refreshes = ObjectHighlightManager::UpdateExecutableCount;
    EditorCore::SetContextMode(ContextType::Paint);
    EXPECT_TRUE(EditorCore::IsInState(EditorState::Context));
    EXPECT_EQ(EditorCore::CurrContext, ContextType::Factory);  // the paint pop-up is the factory one
    EXPECT_EQ(EditorCore::CurrToolType, ToolType::CranePortal);
    EXPECT_EQ(ObjectHighlightManager::UpdateExecutableCount, refreshes);

    struct Case {
        void (*set)();
        EditorState state;
        ToolType tool;
        ToolCatalog catalog;
    };
    const Case cases[] = {
        {&EditorCore::SetSelectMode, EditorState::Select, ToolType::None, ToolCatalog::None},
        {&EditorCore::SetSelectionMode, EditorState::Selection, ToolType::None, ToolCatalog::None},
        {&EditorCore::SetMoveMode, EditorState::Move, ToolType::None, ToolCatalog::None},
        {&EditorCore::SetTrackCreateMode, EditorState::Track, ToolType::TrackCreate, ToolCatalog::TrackDraw},
    };
    for (const Case& c : cases) {
        // Arming a village tool makes the None rows meaningful: otherwise the second row would
        // start from the None left by the first, and a setter that cleared nothing would pass.
        EditorCore::SetToolMode(ToolCatalog::Village, ToolType::Village03);
        const int before = ObjectHighlightManager::UpdateExecutableCount;
        c.set();
        EXPECT_TRUE(EditorCore::IsInState(c.state)) << static_cast<int>(c.state);
        EXPECT_EQ(EditorCore::CurrToolType, c.tool);
        EXPECT_EQ(EditorCore::CurrToolCatalog, c.catalog);
        EXPECT_EQ(ObjectHighlightManager::UpdateExecutableCount, before + 1);
    }
}

TEST_F(EditorTest, DraggableAndContextFollowingToolsByTable) {
    struct Case {
        EditorState state;
        ToolCatalog catalog;
        ToolType tool;
        bool blockDrag, createDrag, context;
    };
    // Creature07 and Creature06 share a catalog but not the answer, so the tool itself counts and
    // not just its group. The BlockShow row has state Select and is still draggable for creation,
    // so that predicate does not demand the Tool state.
    const Case cases[] = {
        {EditorState::Tool, ToolCatalog::Block, ToolType::BlockWater, true, true, false},
        {EditorState::Tool, ToolCatalog::Block, ToolType::BlockRaise, false, true, false},
        {EditorState::Select, ToolCatalog::Block, ToolType::BlockShow, false, true, false},
        {EditorState::Tool, ToolCatalog::Creature, ToolType::Creature07, false, true, false},
        {EditorState::Tool, ToolCatalog::Creature, ToolType::Creature06, false, false, false},
        {EditorState::Tool, ToolCatalog::Creature, ToolType::CreatureHuman1, false, false, false},
        {EditorState::Tool, ToolCatalog::Train, ToolType::TrainAdd, false, false, true},
        {EditorState::Tool, ToolCatalog::Marker, ToolType::TriggerAdd, false, false, true},
        {EditorState::Tool, ToolCatalog::Crane, ToolType::CraneWarehouse, false, false, false},
    };
    for (const Case& c : cases) {
        // Written directly because SetSelectMode would reset the pair to None, and the BlockShow
        // row needs Select together with a block tool.
        EditorCore::_currentState = c.state;
        EditorCore::CurrToolCatalog = c.catalog;
        EditorCore::CurrToolType = c.tool;
        SCOPED_TRACE(ToolTypeName(c.tool));
        EXPECT_EQ(EditorCore::IsDraggableBlockTool(), c.blockDrag);
        EXPECT_EQ(EditorCore::IsDraggableCreateTool(), c.createDrag);
        EXPECT_EQ(EditorCore::IsToolShowContextAfterExit(), c.context);
    }
}

// Tries tools against the checks that come before the tool's own work. The result says whether the
// tool was handed on, not whether it achieved anything: the creature row returns true and still
// reports invalid terrain.
TEST_F(EditorTest, RefusalsBeforeTheToolIsHandedOn) {
    Field();
    // A subtract shop at the centre whose far-side track lies at (1, 1).
    Straight({0, 0}, 1);
    Straight({1, 1}, 1);
    ASSERT_TRUE(land->AddStation(At({0, 0}), StationType::Subtract, 5, false, false));
    // Stops the test if the far side lies elsewhere, since the rows aimed at (1, 1) would then be
    // testing an ordinary track.
    ASSERT_EQ(land->GetSubtractFarCoords(At({0, 0})), (Cell{1, 1}));
    At({-2, 0})->SetVisible(false);
    At({2, -2})->AttachObject->NewVillage("village3", 0);

    struct Case {
        const char* name;
        ToolCatalog catalog;
        ToolType tool;
        Cell cell;
        bool result;
        const char* term;
    };
    // The rows run in order on one map that is not rebuilt, so an accepted row can affect later
    // ones. Building on the far side is turned down silently, while a missing track is refused
    // with a message.
    const Case cases[] = {
        {"hidden block, even for show", ToolCatalog::Block, ToolType::BlockShow, {-2, 0}, false, ""},
        {"no block", ToolCatalog::Erase, ToolType::Erase, {9, 9}, false, ""},
        {"far side: track", ToolCatalog::TrackAdd, ToolType::TrackSingleStraight, {1, 1}, false, ""},
        {"far side: train", ToolCatalog::Train, ToolType::TrainAdd, {1, 1}, false, ""},
        {"far side: trigger", ToolCatalog::Marker, ToolType::TriggerAdd, {1, 1}, false, ""},
        {"far side: gate", ToolCatalog::Crane, ToolType::CraneGate, {1, 1}, false, ""},
        {"far side: shop", ToolCatalog::Factory, ToolType::StationCut, {1, 1}, false, ""},
        {"far side: creature", ToolCatalog::Creature, ToolType::Creature01, {1, 1}, false, ""},
        {"far side: village", ToolCatalog::Village, ToolType::Village01, {1, 1}, false, ""},
        {"far side: mark passes", ToolCatalog::Solution, ToolType::Mark, {1, 1}, true, ""},
        {"far side: erase passes", ToolCatalog::Erase, ToolType::Erase, {1, 1}, true, ""},
        {"far side: raise passes", ToolCatalog::Block, ToolType::BlockRaise, {1, 1}, true, ""},
        {"train needs a track", ToolCatalog::Train, ToolType::TrainAdd, {-1, 0}, false, "MSG/track_required"},
        {"trigger needs a track",
         ToolCatalog::Marker,
         ToolType::TriggerAdd,
         {-1, 0},
         false,
         "MSG/track_required"},
        {"tower needs a track",
         ToolCatalog::Crane,
         ToolType::CraneClockTower,
         {-1, 0},
         false,
         "MSG/track_required"},
        {"village: track tool", ToolCatalog::TrackAdd, ToolType::TrackSingleStraight, {2, -2}, false, ""},
        {"village: mark tool", ToolCatalog::Solution, ToolType::Mark, {2, -2}, false, ""},
        {"village: creature tool passes",
         ToolCatalog::Creature,
         ToolType::Creature01,
         {2, -2},
         true,
         "MSG/invalid_terrain"},
        {"village: lower passes in the editor", ToolCatalog::Block, ToolType::BlockLower, {2, -2}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terms().clear();
        EXPECT_EQ(Use(c.catalog, c.tool, c.cell), c.result);
        EXPECT_EQ(LastTerm(), c.term);
    }
    // The erase row was accepted on (1, 1), yet the track there and the shop at the centre are
    // still in place: acceptance is no proof of removal.
    EXPECT_TRUE(At({1, 1})->HasTrack());
    EXPECT_TRUE(At({0, 0})->Station->IsSubtract());
}

// Each tool is tried twice on the same block, first with its layer locked and then unlocked. The
// second use succeeds, which pins the refusal on the lock.
TEST_F(EditorTest, LockedLayersRefuseWithTheLockMessage) {
    Field();
    struct Case {
        EditorLayer layer;
        ToolCatalog catalog;
        ToolType tool;
    };
    const Case cases[] = {
        {EditorLayer::Block, ToolCatalog::Block, ToolType::BlockRaise},
        {EditorLayer::Track, ToolCatalog::TrackAdd, ToolType::TrackSingleConner},
    };
    for (const Case& c : cases) {
        EditorCore::SetLayerLock(c.layer, true);
        Terms().clear();
        EXPECT_FALSE(Use(c.catalog, c.tool, {0, 0}));
        EXPECT_EQ(LastTerm(), "MSG/layer_locked");
        EditorCore::SetLayerLock(c.layer, false);
        EXPECT_TRUE(Use(c.catalog, c.tool, {0, 0}));
    }
    // Two raises were tried and one went through: level 0 became 1, not 2, so the refused one left
    // nothing behind.
    EXPECT_EQ(At({0, 0})->Level, 1);
    EXPECT_EQ(At({0, 0})->GetTrack()->Type, TrackType::Conner);
}

TEST_F(EditorTest, CoveredBlockRefusesEraseButRaisesTheCoverersBlock) {
    Field();
    // A big village covers all six neighbours.
    At({0, 0})->AttachObject->NewVillage("village14", 0);
    const Cell covered{1, 0};
    ASSERT_EQ(land->GetOccupyByBlock(At(covered)), At({0, 0}));

    EXPECT_FALSE(Use(ToolCatalog::Erase, ToolType::Erase, covered));
    EXPECT_TRUE(At({0, 0})->HasSoloObject());
    EXPECT_TRUE(Use(ToolCatalog::Block, ToolType::BlockRaise, covered));
    // One raise aimed at (1, 0) lifts seven blocks from 0 to 1, the centre and its six neighbours;
    // (2, 0) lies outside the footprint and stays at 0.
    EXPECT_EQ(At({0, 0})->Level, 1);
    for (const Cell& n : HexMapTools::HexUtility::GetNeighbours({0, 0})) EXPECT_EQ(At(n)->Level, 1);
    EXPECT_EQ(At({2, 0})->Level, 0);
}

// ExecuteOverwriteTool runs a tool other than the armed one and then puts the armed pair back. The
// pair is inspected after the refused train, since an early return is where a restore could be
// missed.
TEST_F(EditorTest, OverwriteToolRestoresTheCurrentPairEvenWhenRefused) {
    Field();
    EditorCore::SetToolMode(ToolCatalog::Village, ToolType::Village02);
    EditorCore::ExecuteOverwriteTool(ToolCatalog::Block, ToolType::BlockRaise, Obj({0, 0}), 0.f, true);
    EXPECT_EQ(At({0, 0})->Level, 1);
    EditorCore::ExecuteOverwriteTool(ToolCatalog::Train, ToolType::TrainAdd, Obj({1, 0}), 0.f, true);
    EXPECT_EQ(LastTerm(), "MSG/track_required");
    EXPECT_EQ(EditorCore::CurrToolCatalog, ToolCatalog::Village);
    EXPECT_EQ(EditorCore::CurrToolType, ToolType::Village02);
}

// The hint turns a free cursor direction into one of the two that fit the straight under it. In
// this table those are the start port minus 1 and plus 2, modulo 6: port 1 gives 0 and 3, port 0
// gives 5 and 2, port 2 gives 1 and 4.
TEST_F(EditorTest, DirectionHintsFollowTheTrack) {
    Field();
    Straight({0, 0}, 1);
    Straight({1, 0}, 0);
    Straight({2, 0}, 2);
    struct Case {
        Cell cell;
        ToolCatalog catalog;
        float dir;
        int hint;
    };
    // Factory divides the circle at another place than Train: on start port 1, cursor 2 gives 3
    // for a train but 0 for a shop.
    const Case cases[] = {
        // Start port 1: the single rule faces 3 for cursor 1..3, else 0 (no direction too).
        {{0, 0}, ToolCatalog::Train, 1, 3},
        {{0, 0}, ToolCatalog::Train, 2, 3},
        {{0, 0}, ToolCatalog::Marker, 3, 3},
        {{0, 0}, ToolCatalog::Crane, 0, 0},
        {{0, 0}, ToolCatalog::Train, 4, 0},
        {{0, 0}, ToolCatalog::Train, 5, 0},
        {{0, 0}, ToolCatalog::Train, None, 0},
        {{0, 0}, ToolCatalog::Factory, 2, 0},
        {{0, 0}, ToolCatalog::Factory, 3, 3},
        // Start port 0 and 2.
        {{1, 0}, ToolCatalog::Train, 2, 2},
        {{1, 0}, ToolCatalog::Train, 3, 5},
        {{1, 0}, ToolCatalog::Factory, 1, 5},
        {{1, 0}, ToolCatalog::Factory, 0, 2},
        {{2, 0}, ToolCatalog::Train, 0, 1},
        {{2, 0}, ToolCatalog::Train, None, 4},
        {{2, 0}, ToolCatalog::Factory, 4, 4},
        {{2, 0}, ToolCatalog::Factory, 5, 1},
        // Other catalogs and blocks without track keep the direction.
        {{0, 0}, ToolCatalog::Village, 4, 4},
        {{3, 0}, ToolCatalog::Train, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cell.x << "," << c.cell.y << " dir " << c.dir);
        EXPECT_EQ(EditorCore::GetDirectionHint(Obj(c.cell), c.catalog, c.dir), c.hint);
    }
    EXPECT_EQ(EditorCore::GetDirectionHint(nullptr, ToolCatalog::Train, 2), 0);
}

// Asks the cursor check about tools over a straight, a corner, plain earth and water. Erase is not
// valid for the cursor even over a track, although Use accepts that tool on a track cell in the
// refusal test above.
TEST_F(EditorTest, CursorTestByCatalog) {
    Field();
    Straight({0, 0}, 1);
    Track({1, 0}, TrackType::Conner, 1);
    At({-1, 0})->LoadToWater();
    struct Case {
        const char* name;
        Cell cell;
        ToolCatalog catalog;
        ToolType tool;
        bool valid;
    };
    const Case cases[] = {
        {"track on a plain block", {2, 0}, ToolCatalog::TrackAdd, ToolType::TrackSingleStraight, true},
        {"train on a track", {1, 0}, ToolCatalog::Train, ToolType::TrainAdd, true},
        {"train without track", {2, 0}, ToolCatalog::Train, ToolType::TrainAdd, false},
        {"turn block without track", {2, 0}, ToolCatalog::Marker, ToolType::BlockSetActive, false},
        {"gate on a straight", {0, 0}, ToolCatalog::Crane, ToolType::CraneGate, true},
        {"gate on a corner", {1, 0}, ToolCatalog::Crane, ToolType::CraneGate, false},
        {"shop on a straight", {0, 0}, ToolCatalog::Factory, ToolType::StationScale, true},
        {"village on earth", {2, 0}, ToolCatalog::Village, ToolType::Village01, true},
        {"village on water", {-1, 0}, ToolCatalog::Village, ToolType::Village01, false},
        {"creature on a track", {0, 0}, ToolCatalog::Creature, ToolType::Creature01, false},
        {"erase", {0, 0}, ToolCatalog::Erase, ToolType::Erase, false},
        {"raise a block", {0, 0}, ToolCatalog::Block, ToolType::BlockRaise, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorCore::ChkToolValidOnBlock(Obj(c.cell), c.catalog, c.tool, 0.f), c.valid) << c.name;
    EXPECT_FALSE(EditorCore::ChkToolValidOnBlock(nullptr, ToolCatalog::Train, ToolType::TrainAdd, 0.f));
    try {
        // The cast makes a catalog value the check does not handle. The call has to throw;
        // reaching ADD_FAILURE means it returned normally.
        EditorCore::ChkToolValidOnBlock(Obj({0, 0}), static_cast<ToolCatalog>(14), ToolType::None, 0.f);
        ADD_FAILURE() << "no error for catalog 14";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "toolCatalog");
    }
}

TEST_F(EditorTest, BlockToolCursorIsValidWhereTheToolWouldChangeTheBlock) {
    Field();
    Straight({0, 0}, 1);
    At({-1, 0})->LoadToWater();
    At({2, 0})->SetVisible(false);
    At({0, 1})->AttachObject->NewVillage("village2", 0);
    At({0, -1})->Level = LandBlock::MaxLevel;
    struct Case {
        const char* name;
        Cell cell;
        ToolType tool;
        bool valid;
    };
    // The check must not carry the tool out: the first row finds a raise valid on (1, 0), and the
    // third still finds that block at the bottom. Hidden cells are not refused wholesale: on (2,
    // 0) show and water are valid, raise and hide are not.
    const Case cases[] = {
        {"raise a plain block", {1, 0}, ToolType::BlockRaise, true},
        {"raise at the top", {0, -1}, ToolType::BlockRaise, false},
        {"lower at the bottom", {1, 0}, ToolType::BlockLower, false},
        {"lower from the top", {0, -1}, ToolType::BlockLower, true},
        {"the designer raises a village's block", {0, 1}, ToolType::BlockRaise, true},
        {"water under a village", {0, 1}, ToolType::BlockWater, false},
        {"water under a track", {0, 0}, ToolType::BlockWater, true},
        {"water on water", {-1, 0}, ToolType::BlockWater, false},
        {"earth on water", {-1, 0}, ToolType::BlockEarth, true},
        {"earth on earth", {1, 0}, ToolType::BlockEarth, false},
        {"hide a plain block", {1, 0}, ToolType::BlockHide, true},
        {"hide a block holding a track", {0, 0}, ToolType::BlockHide, false},
        {"hide a hidden block", {2, 0}, ToolType::BlockHide, false},
        {"show a hidden block", {2, 0}, ToolType::BlockShow, true},
        {"show a shown block", {1, 0}, ToolType::BlockShow, false},
        {"water on a hidden cell", {2, 0}, ToolType::BlockWater, true},
        {"raise a hidden block", {2, 0}, ToolType::BlockRaise, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorCore::ChkToolValidOnBlock(Obj(c.cell), ToolCatalog::Block, c.tool, 0.f), c.valid)
            << c.name;
    // Comes after the table because the lock stays on from here. The same raise on (1, 0) was
    // valid in the first row.
    LayerManager::LockLayer(EditorLayer::Block);
    EXPECT_FALSE(EditorCore::ChkToolValidOnBlock(Obj({1, 0}), ToolCatalog::Block, ToolType::BlockRaise, 0.f))
        << "a locked block layer";
}

// With ten portals standing the cursor refuses another, and with nine it accepts. BuildPortal
// itself has to succeed ten times, so the limit tested here is the cursor's.
TEST_F(EditorTest, PortalCursorIsValidUpToNinePortals) {
    Field(4);
    std::vector<Cell> cells;
    // Seven cells in row y = 1 and six in row y = -1 make thirteen; the loop below takes the first
    // ten, which ends at x = -1 in the second row.
    for (int x = -3; x <= 3; ++x) cells.push_back({x, 1});
    for (int x = -3; x <= 2; ++x) cells.push_back({x, -1});
    for (int i = 0; i < 10; ++i) {
        Straight(cells[static_cast<std::size_t>(i)], 1);
        // Integer division gives two successive portals the same value: i of 0 and 1 gives 0, 8
        // and 9 give 4.
        ASSERT_TRUE(land->BuildPortal(At(cells[static_cast<std::size_t>(i)]), 0, i / 2, false));
    }
    Straight({0, 3}, 1);
    EXPECT_FALSE(
        EditorCore::ChkToolValidOnBlock(Obj({0, 3}), ToolCatalog::Crane, ToolType::CranePortal, 0.f));
    EXPECT_TRUE(EditorCore::ChkToolValidOnBlock(Obj({0, 3}), ToolCatalog::Crane, ToolType::CraneGate, 0.f));
    land->RemoveStation(At(cells[0]), false);
    EXPECT_TRUE(EditorCore::ChkToolValidOnBlock(Obj({0, 3}), ToolCatalog::Crane, ToolType::CranePortal, 0.f));
}

TEST_F(EditorTest, VillageFootprintOverTheMapEdgeDoesNotFit) {
    Block({0, 0});
    bool anyFits = false;
    // Directions 0 to 5 are tried in turn and |= keeps a success, so one direction that fits is
    // enough to fail the test.
    for (int d = 0; d < 6; ++d)
        anyFits |= EditorCore::_noCollision(At({0, 0}), ToolCatalog::Village, ToolType::Village18,
                                            static_cast<float>(d));
    EXPECT_FALSE(anyFits);
    // A one-cell village fits on a lone block.
    EXPECT_TRUE(EditorCore::_noCollision(At({0, 0}), ToolCatalog::Village, ToolType::Village01, 0.f));
    EXPECT_FALSE(EditorCore::_noCollision(At({0, 0}), ToolCatalog::Train, ToolType::TrainAdd, 0.f));
}

// One tool on one warehouse has two outcomes: in the level no train appears and nothing is
// reported, in the editor the building is cleared and a train placed. Mode and Removable both
// change in between, so they are compared as a pair.
TEST_F(EditorTest, TrainToolOnALevelsBuildingIsRefusedInALevelButClearsItInTheEditor) {
    Field();
    Straight({0, 0}, 1);
    land->BuildWarehouse(At({0, 0}), 0, false);
    At({0, 0})->Station->_loadedFromMap = true;
    At({0, 0})->Station->Removable = false;

    LevelManager::Mode = LevelEditorMode::Level;
    Terms().clear();
    EXPECT_FALSE(Use(ToolCatalog::Train, ToolType::TrainAdd, {0, 0}));
    EXPECT_TRUE(Terms().empty());
    EXPECT_TRUE(land->TrainList.empty());

    LevelManager::Mode = LevelEditorMode::Editor;
    At({0, 0})->Station->Removable = true;
    EXPECT_TRUE(Use(ToolCatalog::Train, ToolType::TrainAdd, {0, 0}));
    EXPECT_TRUE(At({0, 0})->Station->IsEmpty());
    ASSERT_EQ(land->TrainList.size(), 1u);
}

// The flag has to fall even when the tool achieves nothing. It is raised first, as a flag that was
// never set would prove nothing.
TEST_F(EditorTest, EveryToolUseClearsThePassedFlag) {
    Field();
    LevelManager::SetAutomatonPass();
    Use(ToolCatalog::Train, ToolType::TrainAdd, {0, 0});  // refused: no track
    EXPECT_FALSE(LevelManager::GetAutomatonPass());
}

}  // namespace
}  // namespace TamselPuzzle
