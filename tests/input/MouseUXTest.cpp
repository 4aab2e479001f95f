// The desktop pointer control in the game scene: rays under the pointer, the editor graph's sequences
// (tool mode, track drawing, leaving), tool buttons, Space, and pointer timings on real time.
#include <gtest/gtest.h>

#include "MouseFixture.h"
#include "editor/History.h"
#include "engine/core/Time.h"
#include "input/BaseInputMouseModle.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/MouseCameraController.h"
#include "input/MouseCursorManager.h"
#include "ui/ConnerToolBar.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {

// MouseUX is read through its static members straight after MoveTo, with no Frames call between,
// so the helper itself must have let the control process the move.
TEST_F(MouseTest, PointerPublishesTheBlockAndCellUnderIt) {
    MoveTo(ScreenOf({1, 0}));
    EXPECT_TRUE(MouseUX::IsHoverBlock);
    // A null hover object ends the test here, because the next line dereferences it.
    ASSERT_NE(MouseUX::HoveringBlock, nullptr);
    EXPECT_EQ(MouseUX::HoveringBlock->GetComponent<LandBlock>()->Coords, (Cell{1, 0}));
    EXPECT_TRUE(MouseUX::IsOnFloorGrid);
    EXPECT_EQ(MouseUX::FloorCoords, (Cell{1, 0}));
    EXPECT_FALSE(MouseUX::IsOnUI);
    // Hidden blocks are not hit, but the floor under them is.
    MoveTo(ScreenOf({7, 0}));
    // Establishes that the cell really holds a hidden block. Without it the missed hover below
    // could come from a wrong screen point.
    EXPECT_FALSE(Block({7, 0})->Visible);
    EXPECT_FALSE(MouseUX::IsHoverBlock);
    EXPECT_TRUE(MouseUX::IsOnFloorGrid);
    EXPECT_EQ(MouseUX::FloorCoords, (Cell{7, 0}));
    // Over the tool bar the pointer is on the UI.
    MoveTo({1170.f, 300.f});
    EXPECT_TRUE(MouseUX::IsOnUI);
}

TEST_F(MouseTest, ToolButtonEntersToolModeAndARightClickLeavesIt) {
    Tool("Tool Raise Block");
    EXPECT_EQ(EditorState(), "Tool");
    EXPECT_TRUE(EditorCore::IsInState(EditorState::Tool));
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::Up);
    // The level is compared with its own earlier value, so the test doesn't depend on the height
    // the map gives this block.
    const int before = Block({1, 0})->Level;
    ClickAt(ScreenOf({1, 0}));
    EXPECT_EQ(Block({1, 0})->Level, before + 1) << "the graph applied the tool to the pressed block";
    EXPECT_EQ(EditorState(), "Tool");
    // The second argument is the button, 1 being the right one. It lands on another block than the
    // one just raised, and ends tool mode wherever the tool was last used.
    ClickAt(ScreenOf({2, 0}), 1);
    EXPECT_EQ(EditorState(), "Idle");
    EXPECT_TRUE(EditorCore::IsInState(EditorState::Select));
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::Normal);
}

TEST_F(MouseTest, DraggingWithTheTrackButtonLaysALineInOneUndoStep) {
    Tool("Track Create Mode");
    EXPECT_EQ(EditorState(), "Track Hover");
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::DrawTrack);
    // Counted after the tool is chosen, so the comparison at the end measures the stroke alone:
    // four blocks with track, one step more.
    const int steps = static_cast<int>(History::_steps.size());
    MoveTo(ScreenOf({0, 0}));
    // The pointer already rests on (0, 0) when the button goes down, so the block of the press has
    // to become part of the line.
    Button(0, true);
    EXPECT_EQ(EditorState(), "Track Drawing");
    // The cells are visited in order along one row, each next to the one before, so the line has
    // no gap to bridge.
    for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{3, 0}}) MoveTo(ScreenOf(c), 2);
    Button(0, false);
    EXPECT_EQ(EditorState(), "Track Hover");
    for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 0}})
        EXPECT_TRUE(Block(c)->HasTrack()) << c.x << "," << c.y;
    EXPECT_EQ(static_cast<int>(History::_steps.size()), steps + 1);
    // A right press leaves track drawing for idle.
    ClickAt(ScreenOf({0, 3}), 1);
    EXPECT_EQ(EditorState(), "Idle");
}

TEST_F(MouseTest, AToolButtonWhileDrawingBreaksTheDrawingOffFirst) {
    Tool("Track Create Mode");
    // Chosen with no right click between, so the graph itself must leave the track states before
    // it enters Tool. The cursor is checked too, since it would otherwise still show the drawing
    // shape.
    Tool("Tool Erase");
    EXPECT_EQ(EditorState(), "Tool");
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::Delete);
    EXPECT_TRUE(EditorCore::IsInState(EditorState::Tool));
}

// Uses no fixture, because the lookup and its results are reached through static members alone.
// The price is that the test must put those statics back itself.
TEST(MouseToolButtons, NamesSelectCatalogAndTool) {
    // One row gives the button's name, whether CheckToolEvent should accept it, and the catalog
    // and tool expected afterwards.
    struct Case {
        const char* name;
        bool taken;
        ToolCatalog catalog;
        ToolType tool;
    };
    // The last two rows differ from the working name "Tool Erase" by a small e and by a trailing
    // space, so they pin down an exact, case-sensitive match.
    const Case cases[] = {
        {"village7", true, ToolCatalog::Village, ToolType::Village07},
        {"factory3", true, ToolCatalog::Factory, ToolType::StationPull},
        {"Add Trigger", true, ToolCatalog::Marker, ToolType::TriggerAdd},
        {"Solution Unmark", true, ToolCatalog::Solution, ToolType::UnMark},
        {"Tool erase", false, ToolCatalog::None, ToolType::None},
        {"Tool Erase ", false, ToolCatalog::None, ToolType::None},
    };
    for (const Case& c : cases) {
        // Both statics are cleared before each row. Otherwise "Tool erase", which follows
        // "Solution Unmark", would find the Solution catalog still set and couldn't show that a
        // refused name changes nothing.
        EditorCore::CurrToolCatalog = ToolCatalog::None;
        EditorCore::CurrToolType = ToolType::None;
        EXPECT_EQ(MouseUX::CheckToolEvent(c.name), c.taken) << c.name;
        EXPECT_EQ(EditorCore::CurrToolCatalog, c.catalog) << c.name;
        EXPECT_EQ(EditorCore::CurrToolType, c.tool) << c.name;
    }
    // These values outlive the test, so a later test in the same process would start with a tool
    // chosen.
    EditorCore::SetSelectMode();
    EditorCore::CurrToolType = ToolType::None;
}

TEST_F(MouseTest, TriggerToolStartsTurnedThreeStepsAndTheWheelTurnsIt) {
    auto* ux = MouseUX::_inst;
    Tool("Add Trigger");
    EXPECT_EQ(ux->_toolDirection, 3);
    // A second tool has to reset the direction to 0 rather than inherit the 3 of the trigger tool.
    Tool("Train");
    EXPECT_EQ(ux->_toolDirection, 0);
    MoveTo(ScreenOf({0, 2}));
    engine::Input::Queue(engine::InputEvent::Wheel({0.f, 1.f}));
    Frames(1);
    // Directions count round the six sides of a hex, 0 to 5, so one step back from 0 wraps to 5
    // and not to -1.
    EXPECT_EQ(ux->_toolDirection, 5) << "one notch away from the viewer over an empty block: one step";
}

TEST_F(MouseTest, SpaceStartsAndStopsTheRunWhereverThePointerIs) {
    // The same point as in the first test, where IsOnUI is true there. The shortcut must therefore
    // not depend on the pointer being over the map.
    MoveTo({1170.f, 300.f});  // over the tool bar
    Key(engine::KeyCode::Space);
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    Key(engine::KeyCode::Space);
    EXPECT_TRUE(AutomatonSystem::IsStopped());
}

TEST_F(MouseTest, VirtualCursorAndCornerLockRunOnRealTimeAtAnyRunSpeed) {
    ControlManager::UsingButtonControl = true;
    // If the cursor moved on game time, the half second would count as five and carry it ten times
    // too far.
    engine::Time::timeScale = 10.f;
    auto* cursor = InputControl::BaseInputMouseModle::Inst();
    const float x0 = cursor->_cursor_x;
    engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::D, true));
    Frames(30);  // half a second
    // The release gets a frame of its own, so the key is up before button control is switched off.
    engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::D, false));
    Frames(1);
    // Half a second at CursorSpeed. The tolerance leaves room for the frames in which the key goes
    // down and up.
    EXPECT_NEAR(cursor->_cursor_x - x0, 0.5f * ControlManager::CursorSpeed, 12.f);
    ControlManager::UsingButtonControl = false;

    // The corner switch's lock lasts a tenth of a real second at a slow run speed too.
    engine::Time::timeScale = 0.1f;
    ConnerToolBar* corner = ConnerToolBar::Inst;
    ASSERT_NE(corner, nullptr);
    // Calls the button's handler directly and then reads the lock before a frame has run, so the
    // handler must set it at once.
    corner->OnEditModeButton();
    EXPECT_TRUE(corner->_modeSwitchLock);
    // At 60 frames a second the lock needs about 6 frames of real time. On game time at this scale
    // it would need about 60 and still be set after 9.
    Frames(9);  // 0.15 s real, 0.015 s of game time
    EXPECT_FALSE(corner->_modeSwitchLock);
    engine::Time::timeScale = 1.f;
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

TEST_F(MouseTest, CameraGraphDolliesOnTheWheelPansOnTheMiddleAndTurnsOnTheRightDrag) {
    auto* rig = CameraControler::Inst;
    const float z0 = rig->cameraDistanceObject->localPosition().z;
    MoveTo(ScreenOf({0, 0}));
    engine::Input::Queue(engine::InputEvent::Wheel({0.f, 1.f}));
    // Half a second lets the dolly come to rest, since the tolerance below is too tight for a
    // camera still moving.
    Frames(30);
    // One notch adds 10 to the distance object's z, capped at -20: from -50 it goes to -40, but
    // from -25 it stops at -20 instead of -15.
    EXPECT_NEAR(rig->cameraDistanceObject->localPosition().z, std::min(z0 + 10.f, -20.f), 1e-3f);

    const glm::vec3 orbit0 = rig->cameraOrbitObject->localPosition();
    Button(2, true);
    EXPECT_TRUE(MouseCameraController::IsPanning);
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::CameraMove);
    MoveTo(ScreenOf({0, 0}) + glm::vec2(200.f, 0.f), 3);
    Button(2, false);
    EXPECT_FALSE(MouseCameraController::IsPanning);
    // Asks just that the rig moved, not how far or which way.
    EXPECT_GT(glm::length(rig->cameraOrbitObject->localPosition() - orbit0), 0.1f);

    const float yaw0 = rig->cameraOrbitObject->localEulerAngles().y;
    // Taken again because the pan has moved the camera, so cell (0, 0) now lies at another screen
    // point.
    const glm::vec2 start = ScreenOf({0, 0});
    Button(1, true);
    MoveTo(start + glm::vec2(8.f, 0.f), 2);  // past the few pixels a right click may wobble
    // From 8 to 136 is 128 pixels, a tenth of a 1280-pixel screen. The first 8 go to the drag
    // threshold: counted as well, they would give about 10.6 degrees and miss the tolerance of
    // 0.5.
    MoveTo(start + glm::vec2(136.f, 0.f), 3);
    EXPECT_TRUE(MouseCameraController::IsRotating);
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::CameraRotate);
    Button(1, false);
    EXPECT_FALSE(MouseCameraController::IsRotating);
    EXPECT_NEAR(std::abs(rig->cameraOrbitObject->localEulerAngles().y - yaw0), 10.f, 0.5f)
        << "a tenth of the screen's width turns by ten degrees";
    // The right button also ends tool states by a click, so the graph's state is checked after the
    // drag's release.
    EXPECT_EQ(EditorState(), "Idle") << "a right drag is no click";
}

}  // namespace TamselPuzzle
