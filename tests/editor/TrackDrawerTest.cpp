// Track drawing: pointer moves cell by cell reshape one line of previews; a release lays it in one undo step.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EditorFixture.h"
#include "editor/ActionCursor.h"
#include "editor/TouchTrackDrawer.h"
#include "editor/TrackDrawer.h"
#include "editor/TrackDrawerCursor.h"
#include "editor/TrackDrawerHoverModel.h"
#include "engine/scene3d/MeshRenderer.h"
#include "input/TouchUX.h"
#include "levels/GameSceneLocal.h"
#include "world/objects/ArgumentOutOfRangeError.h"

namespace TamselPuzzle {

// Plays the pointer for the track drawers and reads back the line of previews they build. Point
// writes the hovered block and floor cell into the static MouseUX and TouchUX fields; Click starts
// a line with the mouse drawer and Move extends it, after which a confirm lays the tracks and a
// cancel drops them. Line() turns the shared DrawerGroup into text, while Tracks() counts what is
// really on the land. A test builds its field, calls UseMouse or UseTouch, and then moves cell by
// cell, because the outcome depends on the order of the moves.
class TrackDrawerTest : public EditorTest {
  protected:
    // The base SetUp has to run first, as the land turned here comes from it. The hover direction
    // and the MouseUX counters are static and would otherwise carry over from an earlier test;
    // direction 0 makes the first straight S1.
    void SetUp() override {
        EditorTest::SetUp();
        // As in the game scene: cells in the map's x/y plane, the floor in the world's x/z plane.
        land->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
        TrackDrawerHoverModel::Direction = 0;
        MouseUX::TrackDrawStartCount = MouseUX::TrackDrawBlockNotValidCount = 0;
        scene = engine::GameObject::Create("Scene")->AddComponent<GameSceneLocal>();
        engine::GameObject* cursorObj = engine::GameObject::Create("Cursor");
        cursorObj->AddComponent<ActionCursor>();
        cursorObj->AddComponent<TrackDrawerCursor>();
        engine::GameObject::Create("Hover")->AddComponent<TrackDrawerHoverModel>();
    }
    // The hover pointers are static, so they are cleared before the base teardown rather than left
    // pointing at a block of this test.
    void TearDown() override {
        MouseUX::HoveringBlock = TouchUX::HoveringBlock = nullptr;
        MouseUX::IsHoverBlock = false;
        EditorTest::TearDown();
    }
    // The UI type is set before the drawer is created, and one frame runs before draw mode is
    // entered. The mouse pointer is null until this call, so Click and Move need it first.
    void UseMouse() {
        scene->editorUIType = EditorUIType::Mouse;
        mouse = engine::GameObject::Create("Track Drawer")->AddComponent<TrackDrawer>();
        Frames(1);
        mouse->FSM_OnEnterDrawMode();
    }
    void UseTouch() {
        scene->editorUIType = EditorUIType::Touch;
        touch = engine::GameObject::Create("Touch Track Drawer")->AddComponent<TouchTrackDrawer>();
        Frames(1);
        touch->StartDraw();
    }
    // For a cell without a block this returns null and clears the hover, but the floor coordinates
    // are still set, so a test can point at empty floor.
    engine::GameObject* Point(Cell c) {
        engine::GameObject* obj = At(c) ? Obj(c) : nullptr;
        MouseUX::HoveringBlock = TouchUX::HoveringBlock = obj;
        MouseUX::IsHoverBlock = obj != nullptr;
        MouseUX::IsOnFloorGrid = TouchUX::IsOnFloorGrid = true;
        MouseUX::FloorCoords = TouchUX::FloorCoords = c;
        MouseUX::FloorSnapPos = TouchUX::FloorSnapPos = land->HexCalculator->HexToPosition(c);
        return obj;
    }
    // The hover step comes before the click because it may re-aim the first piece at nearby track,
    // and the click then starts the line in that direction.
    void Click(Cell c) {
        engine::GameObject* obj = Point(c);
        mouse->FSM_HoverOnNewBlock(obj);
        mouse->FSM_HoverOnClickBlock(obj);
    }
    void Move(Cell c) {
        engine::GameObject* obj = Point(c);
        mouse->FSM_DrawOnNewBlock(obj);
        mouse->FSM_DrawUpdateCursor(obj);
    }
    // The line in drawing order: "x,y:" base type (S or C), direction, and "/" for a slope shape.
    static std::string Line() {
        std::ostringstream out;
        const TrackDrawerGroup& g = *TrackDrawerBase::DrawerGroup;
        for (const Cell& c : g.PaintedTracksList) {
            const TrackPreview* p = g.GetPreview(c);
            if (out.tellp() > 0) out << ' ';
            out << c.x << ',' << c.y << ':' << (p->BaseType == TrackType::Conner ? 'C' : 'S') << p->Direction;
            if (p->_poolType != p->BaseType) out << '/';
        }
        return out.str();
    }
    static glm::vec4 ColorOf(const TrackPreview* p) {
        return p->_trackModel->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::MeshRenderer>()
            ->material()
            ->GetColor(TrackPreview::ColorProp);
    }
    // Uses activeInHierarchy, so an arrow that is on but sits under a hidden parent counts as not
    // shown.
    static std::vector<bool> Arrows(const std::array<engine::GameObject*, 6>& list) {
        std::vector<bool> out;
        for (engine::GameObject* a : list) out.push_back(a->activeInHierarchy());
        return out;
    }
    int Tracks() const { return land->TracksFlag.Count(); }

    GameSceneLocal* scene = nullptr;
    TrackDrawer* mouse = nullptr;
    TouchTrackDrawer* touch = nullptr;
};

// Directions run 0 to 5 as NE, E, SE, SW, W, NW. A straight d joins sides d and d + 3, a corner d
// joins d and d + 2, modulo 6. So S1 has ends 1 and 4, and a move NE keeps end 4 and turns the
// other to 0, giving C4.
TEST_F(TrackDrawerTest, MovesCellByCellShapeTheLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<Cell, int>> levels;
        std::vector<Cell> moves;
        const char* line;
    };
    // Ends on adjacent sides are not possible, hence the sharp turn from side 4 to side 5 adds
    // nothing. A one-level step puts the slope on the lower of the two pieces, whichever was drawn
    // first.
    const std::vector<Case> cases = {
        {"straight on east", {}, {{1, 0}, {2, 0}}, "0,0:S1 1,0:S1 2,0:S1"},
        {"west leaves the start alone", {}, {{-1, 0}}, "0,0:S1 -1,0:S4"},
        {"bend to NE", {}, {{0, 1}}, "0,0:C4 0,1:S0"},
        {"bend to SE", {}, {{1, -1}}, "0,0:C2 1,-1:S2"},
        {"flip, then bend to SW", {}, {{0, -1}}, "0,0:C1 0,-1:S3"},
        {"flip, then bend to NW", {}, {{-1, 1}}, "0,0:C5 -1,1:S5"},
        {"corner inside a chain", {}, {{1, 0}, {2, -1}}, "0,0:S1 1,0:C2 2,-1:S2"},
        {"back onto the start", {}, {{1, 0}, {0, 0}}, "0,0:S1"},
        {"stepping back shortens", {}, {{1, 0}, {2, 0}, {3, 0}, {2, 0}}, "0,0:S1 1,0:S1 2,0:S1"},
        {"stepping back over a corner", {}, {{1, 0}, {2, -1}, {1, 0}}, "0,0:S1 1,0:S1"},
        {"too sharp a turn adds nothing", {}, {{1, 0}, {2, 0}, {1, 1}}, "0,0:S1 1,0:S1 2,0:S1"},
        {"jump along a row", {}, {{3, 0}}, "0,0:S4 1,0:S4 2,0:S1 3,0:S1"},
        {"slope up at the start", {{{1, 0}, 1}}, {{1, 0}}, "0,0:S1/ 1,0:S1"},
        {"slope down at the start", {{{0, 0}, 1}}, {{1, 0}}, "0,0:S1 1,0:S1/"},
        {"slope up in a chain", {{{2, 0}, 1}}, {{1, 0}, {2, 0}}, "0,0:S1 1,0:S1/ 2,0:S1"},
        {"two levels make no slope", {{{1, 0}, 2}}, {{1, 0}}, "0,0:S1 1,0:S1"},
    };
    Field(3);
    UseMouse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so the heights of the previous case are levelled first. The
        // loops cover a square, and corners outside the hex field have no block.
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y)
                if (At({x, y})) At({x, y})->SetLevelAndHeight(0);
        for (const auto& l : c.levels) At(l.first)->SetLevelAndHeight(l.second);
        Click({0, 0});
        ASSERT_EQ(Line(), "0,0:S1");
        for (const Cell& m : c.moves) Move(m);
        EXPECT_EQ(Line(), c.line);
        mouse->FSM_DrawCancel();
        EXPECT_EQ(TrackDrawerBase::DrawerGroup->Count(), 0);
    }
    EXPECT_EQ(Tracks(), 0) << "a cancelled line lays nothing";
}

// Each difference is the neighbour's level minus the piece's own: the lower piece sees 1 - 0 = 1
// at its start, the upper one 0 - 1 = -1 at its end.
TEST_F(TrackDrawerTest, SlopesCarryTheLevelStepOfTheirEnds) {
    Field(3);
    UseMouse();
    At({0, 0})->SetLevelAndHeight(1);
    Click({0, 0});
    Move({1, 0});
    const TrackPreview* lower = TrackDrawerBase::DrawerGroup->GetLastPaintedTrack();
    EXPECT_EQ(lower->LevelDiffStart, 1);
    EXPECT_EQ(lower->LevelDiffEnd, 0);
    EXPECT_EQ(lower->_poolType, TrackType::Slope);
    EXPECT_EQ(TrackDrawerBase::DrawerGroup->GetFirstPaintedTrack()->LevelDiffEnd, -1);
}

TEST_F(TrackDrawerTest, CrossingHidesTheEarlierPieceAndSteppingBackRestoresIt) {
    Field(3);
    UseMouse();
    TrackDrawerHoverModel::Direction = 5;  // first straight faces SE
    Click({0, 1});
    // Round the ring of the centre cell and back into the first cell.
    for (Cell c : std::vector<Cell>{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}) Move(c);
    ASSERT_EQ(Line(), "0,1:S2 1,0:C3 1,-1:C4 0,-1:C5 -1,0:C0 -1,1:S0");
    Move({0, 1});
    // The new head also closes the loop with the free end of the line's first piece, for now.
    EXPECT_EQ(Line(), "1,0:C3 1,-1:C4 0,-1:C5 -1,0:C0 -1,1:C1 0,1:C2");
    EXPECT_TRUE(TrackDrawerBase::_autoConnectOrTweaked);
    // The first preview of (0, 1) is set aside with its model switched off, not destroyed, which
    // is what lets the step back bring S2 and the old order back.
    EXPECT_EQ(TrackDrawerBase::DrawerGroup->_overwriteTracks.size(), 1u);
    EXPECT_FALSE(TrackDrawerBase::DrawerGroup->_overwriteTracks[0]->_trackModel->activeSelf());
    Move({-1, 1});
    EXPECT_EQ(Line(), "0,1:S2 1,0:C3 1,-1:C4 0,-1:C5 -1,0:C0 -1,1:S0");
    EXPECT_TRUE(TrackDrawerBase::DrawerGroup->_overwriteTracks.empty());
    EXPECT_TRUE(TrackDrawerBase::DrawerGroup->GetFirstPaintedTrack()->_trackModel->activeSelf());
}

// The field ends at (2, 0) and (3, 0) has no block, so the jump fills the row up to the gap. It
// still counts as a move that created track, although (4, 0) was not reached.
TEST_F(TrackDrawerTest, JumpStopsAtACellWithoutABlock) {
    Field(2);
    Block({4, 0});
    UseMouse();
    Click({0, 0});
    Move({4, 0});
    EXPECT_EQ(Line(), "0,0:S4 1,0:S4 2,0:S4");
    EXPECT_TRUE(TrackDrawerBase::_lastMoveHasCreatedTrack);
}

TEST_F(TrackDrawerTest, BlocksThatTakeNoTrackTurnTheHeadButAreNeverEntered) {
    Field(3);
    At({1, 1})->AttachObject->NewVillage("village3", 0);
    UseMouse();

    // A refused start leaves the group empty and raises the not-valid counter, and the next click
    // on a free block can start a line.
    Click({1, 1});
    EXPECT_EQ(TrackDrawerBase::DrawerGroup->Count(), 0);
    EXPECT_EQ(MouseUX::TrackDrawBlockNotValidCount, 1);

    Click({0, 0});
    EXPECT_EQ(MouseUX::TrackDrawStartCount, 1);
    Move({1, 0});
    Move({1, 1});  // the village: the head bends towards it, no piece is added
    EXPECT_EQ(Line(), "0,0:S1 1,0:C4");
    mouse->FSM_DrawConfirm();
    EXPECT_EQ(Tracks(), 2);
    EXPECT_FALSE(At({1, 1})->HasTrack());
}

TEST_F(TrackDrawerTest, LockedTrackLayerRefusesTheStart) {
    Field(1);
    UseMouse();
    LayerManager::LockLayer(EditorLayer::Track);
    Click({0, 0});
    EXPECT_EQ(TrackDrawerBase::DrawerGroup->Count(), 0);
    EXPECT_EQ(LastTerm(), "MSG/layer_locked");
    EXPECT_EQ(MouseUX::TrackDrawBlockNotValidCount, 1);
}

TEST_F(TrackDrawerTest, ConfirmLaysTheLineAsOneUndoStep) {
    Field(3);
    UseMouse();
    const GameSaveData before = Snapshot();
    const std::size_t steps = History::_steps.size();
    Click({0, 0});
    for (Cell c : std::vector<Cell>{{1, 0}, {2, -1}}) Move(c);
    mouse->FSM_DrawConfirm();

    EXPECT_EQ(History::_steps.size(), steps + 1);
    EXPECT_EQ(Tracks(), 3);
    const TrackObject* corner = land->GetTrackAt({1, 0});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Type, TrackType::Conner);
    EXPECT_EQ(corner->StartPort, 2);
    EXPECT_TRUE(land->Is2TracksConnected(Cell{0, 0}, Cell{1, 0}));
    EXPECT_TRUE(land->Is2TracksConnected(Cell{1, 0}, Cell{2, -1}));
    EXPECT_EQ(TrackDrawerBase::DrawerGroup->Count(), 0);

    // Lets more frames pass than the history's execute interval before Undo is called, and the two
    // frames after it give the undo time to act.
    Frames(History::ExecuteIntervalFrame + 1);
    EditorCore::_currentState = EditorState::Select;
    EditorCore::Undo();
    Frames(2);
    EXPECT_EQ(Tracks(), 0);
    EXPECT_EQ(SaveFormat::Encode(Snapshot()), SaveFormat::Encode(before));
}

// The limit does not stop the drawing: five previews exist, and those at x = 3 and 4 turn red. The
// confirm then lays the first three in drawing order and still records one step.
TEST_F(TrackDrawerTest, TrackLimitMarksAndLaysOnlyWhatIsLeft) {
    Field(4);
    LevelManager::Mode = LevelEditorMode::Level;
    (*LevelManager::UsableRes)[ResType::Track] = true;
    LevelManager::SetResourceLimit(ResType::Track, 3);
    UseMouse();
    const std::size_t steps = History::_steps.size();
    Click({0, 0});
    for (int x = 1; x <= 4; ++x) Move({x, 0});
    ASSERT_EQ(TrackDrawerBase::DrawerGroup->Count(), 5);
    for (int x = 0; x <= 4; ++x) {
        SCOPED_TRACE(x);
        const glm::vec4 color = ColorOf(TrackDrawerBase::DrawerGroup->GetPreview({x, 0}));
        EXPECT_EQ(color == TrackDrawerBase::TrackColorRed, x >= 3);
    }
    mouse->FSM_DrawConfirm();
    EXPECT_EQ(Tracks(), 3);
    EXPECT_FALSE(At({3, 0})->HasTrack());
    EXPECT_EQ(History::_steps.size(), steps + 1);
}

// In the lines started here, the first straight is 1 minus the hover direction, modulo 6:
// direction 1 gives S0 and 3 gives S4. At (-2, 0) the track lies to the east, so the line faces
// west, away from it.
TEST_F(TrackDrawerTest, HoverAimsTheFirstPieceAtNearbyTrack) {
    Field(2);
    UseMouse();
    // A track whose start port 0 is connected: the line leaves through it.
    Straight({0, 0}, 0);
    Straight({0, 1}, 0);
    Click({0, 0});
    EXPECT_EQ(TrackDrawerHoverModel::Direction, 1);
    EXPECT_EQ(Line(), "0,0:S0");
    mouse->FSM_DrawCancel();

    // An empty block beside a track whose end port 4 faces it.
    Straight({0, -1}, 2);
    Straight({-1, 0}, 1);
    Point({-2, 0});
    Click({-2, 0});
    EXPECT_EQ(TrackDrawerHoverModel::Direction, 3);
    EXPECT_EQ(Line(), "-2,0:S4");
    mouse->FSM_DrawCancel();

    // Three wheel steps from 4 end at 1 on the ring of six, and the 0.005 movement after them is
    // too small to turn anything.
    TrackDrawerHoverModel::SetDirection(4);
    for (int i = 0; i < 3; ++i) mouse->FSM_HoverOnMouseWheel(1.f);
    mouse->FSM_HoverOnMouseWheel(0.005f);
    EXPECT_EQ(TrackDrawerHoverModel::Direction, 1);
}

TEST_F(TrackDrawerTest, ArrowsPointWhereTheLineCanGrow) {
    Field(3);
    UseMouse();
    using Flags = std::vector<bool>;
    Click({0, 0});
    mouse->FSM_DrawUpdateCursor(Point({0, 0}));
    EXPECT_EQ(Arrows(ActionCursor::_inst->dragCursorList), (Flags{false, true, false, false, true, false}));

    Move({1, -1});  // the start bends, the head is a straight facing SE
    mouse->FSM_DrawUpdateCursor(Point({1, -1}));
    // The list index is the direction. The head was entered through side 5, so 1, 2 and 3 are
    // open, while 0 and 4 would be too sharp.
    EXPECT_EQ(Arrows(ActionCursor::_inst->dragCursorList), (Flags{false, true, true, true, false, false}));

    mouse->FSM_DrawOnMouseWheel(1.f);  // the head becomes a corner
    mouse->FSM_DrawUpdateCursor(Point({1, -1}));
    EXPECT_EQ(Arrows(ActionCursor::_inst->dragCursorList), Flags(6, false));
}

TEST_F(TrackDrawerTest, WheelTurnsTheStartPieceAndBendsTheHeadUntilTheNextMove) {
    Field(3);
    UseMouse();
    Click({0, 0});
    // One piece: each step keeps one end of the started straight and turns the other.
    const std::vector<std::pair<float, const char*>> turns = {
        {1.f, "0,0:C4"},  {1.f, "0,0:C5"},  {1.f, "0,0:S1"},  {-1.f, "0,0:C5"},
        {-1.f, "0,0:C4"}, {-1.f, "0,0:S1"}, {-1.f, "0,0:C2"}, {-1.f, "0,0:C1"},
    };
    for (const auto& t : turns) {
        mouse->FSM_DrawOnMouseWheel(t.first);
        EXPECT_EQ(Line(), t.second);
    }
    mouse->FSM_DrawCancel();

    Click({0, 0});
    Move({1, 0});
    mouse->FSM_DrawOnMouseWheel(0.005f);
    EXPECT_EQ(Line(), "0,0:S1 1,0:S1");
    mouse->FSM_DrawOnMouseWheel(1.f);
    EXPECT_EQ(Line(), "0,0:S1 1,0:C4");
    mouse->FSM_DrawOnMouseWheel(1.f);  // a corner turned this way stays
    EXPECT_EQ(Line(), "0,0:S1 1,0:C4");
    Move({2, 0});  // the next move restores the straight first
    EXPECT_EQ(Line(), "0,0:S1 1,0:S1 2,0:S1");
    mouse->FSM_DrawOnMouseWheel(-1.f);
    EXPECT_EQ(Line(), "0,0:S1 1,0:S1 2,0:C2");
    mouse->FSM_DrawConfirm();  // a release lays the bent head
    ASSERT_NE(land->GetTrackAt({2, 0}), nullptr);
    EXPECT_EQ(land->GetTrackAt({2, 0})->Type, TrackType::Conner);
}

// Unlike the mouse, which bends the start to C4 for the same move, a touch drag to the NE turns
// the whole first straight to S0. The release both lays the line and returns the drawer to Idle.
TEST_F(TrackDrawerTest, TouchPressDragRelease) {
    Field(2);
    UseTouch();
    touch->OnPointerDownObject(Point({0, 0}));
    EXPECT_EQ(touch->_currentState, TouchTrackDrawer::State::DrawStarted);
    EXPECT_EQ(Line(), "0,0:S1");
    engine::GameObject* ne = Point({0, 1});
    touch->OnPointerMoved(ne);
    EXPECT_EQ(Line(), "0,0:S0 0,1:S0");
    touch->OnPointerMoved(ne);                  // the same block again is not a move
    touch->OnPointerDownObject(Point({1, 0}));  // a second finger is ignored
    EXPECT_EQ(Line(), "0,0:S0 0,1:S0");
    touch->OnPointerReleased(ne);
    EXPECT_EQ(touch->_currentState, TouchTrackDrawer::State::Idle);
    EXPECT_EQ(Tracks(), 2);
    EXPECT_TRUE(land->Is2TracksConnected(Cell{0, 0}, Cell{0, 1}));
}

// A rise of 1 at one end makes a slope; a drop, or a rise at both ends of a corner, keeps the flat
// shape. The rotation starts from 1 - direction and may be negative: a straight with direction 2
// gives -1, and a rise at its start adds a half turn, -1 + 3 = 2.
TEST(TrackPreview, ShapeAndModelFollowTheLevelSteps) {
    struct Case {
        TrackType base;
        int start, end, direction;
        TrackType shape;
        int rotation;
    };
    const std::vector<Case> cases = {
        {TrackType::Straight, 0, 0, 2, TrackType::Straight, -1},
        {TrackType::Straight, 0, 1, 2, TrackType::Slope, -1},
        {TrackType::Straight, 1, 0, 2, TrackType::Slope, 2},
        {TrackType::Straight, 0, -1, 2, TrackType::Straight, -1},
        {TrackType::Conner, 1, 0, 4, TrackType::SlopeConner, 0},
        {TrackType::Conner, 0, 1, 4, TrackType::SlopeConnerCounter, -4},
        {TrackType::Conner, 1, 1, 4, TrackType::Conner, -3},
    };
    for (const Case& c : cases) {
        const TrackType shape = TrackPreview::PoolTypeFor(c.base, c.start, c.end);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(TrackPreview::RotationIndex(shape, c.direction, c.start, c.end), c.rotation);
    }
    // Slope is not accepted as a base type; it is a shape worked out from the level steps of a
    // straight.
    EXPECT_THROW(TrackPreview preview(nullptr, TrackType::Slope, 0, nullptr), ArgumentOutOfRangeError);
    EXPECT_THROW(TrackPreview::ModelId(static_cast<TrackType>(7)), ArgumentOutOfRangeError);
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

// In free play the hidden block at (2, 0) ends the jump towards (3, 0), so it gets neither a
// preview nor, after the confirm, a track.
TEST_F(TrackDrawerTest, InFreePlayAJumpStopsAtHiddenBlocksAndAddsNoBlocks) {
    Field(3);
    At({2, 0})->SetVisible(false);
    LevelManager::Mode = LevelEditorMode::Free;
    UseMouse();
    Click({0, 0});
    Move({3, 0});
    EXPECT_EQ(Line().find("2,0"), std::string::npos) << Line();
    mouse->FSM_DrawConfirm();
    EXPECT_FALSE(At({2, 0})->HasTrack());
    // Off the map's blocks nothing grows outside the editor.
    const int blocks = land->Blocks.Count();
    // Both cells lie off the field, so Point hands the drawer null; the block count must come out
    // unchanged.
    Click({5, 0});
    Move({5, 1});
    EXPECT_EQ(land->Blocks.Count(), blocks);
}

}  // namespace TamselPuzzle
