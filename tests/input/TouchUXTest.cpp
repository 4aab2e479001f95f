// The touch editor control in a headless game scene of the touch UI: fingers injected as the device
// would send them, on the scene's own camera, blocks and views.
#include <fstream>
#include "../levels/SceneFixture.h"
#include "editor/ContextPopup.h"

#include "../window/WidgetClicks.h"
#include "engine/backend/Display.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/HexPrismCollider.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/HoverModel.h"
#include "input/LayerManagerUI.h"
#include "input/MapBound.h"
#include "input/ToolCursorModelController.h"
#include "input/TouchCamera.h"
#include "input/TouchPointCursor.h"
#include "input/TouchUX.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "ui/TouchContextPanels.h"
#include "ui/ToyGoalListUi.h"
#include "ui/UIColorGroup.h"
#include "world/Land.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {

// Unlike the fixture for the camera controls, this one starts the game in SetUp, so every test
// begins in a running touch scene with the camera active. Taps and drags are built from queued
// finger events, and run as many frames as the test needs.
class TouchUXTest : public SceneTest {
  protected:
    using Cell = HexMapTools::HexCoordinates;
    using State = TouchUX::State;

    void SetUp() override {
        SceneTest::SetUp();
        // Must be set before StartGame, which builds the scene for the UI type it finds.
        SceneBuilders::CommandLineUiType = EditorUIType::Touch;
        StartGame(LevelEditorMode::Editor);
        ASSERT_TRUE(GameSceneLocal::IsTouchUI());
        ASSERT_NE(TouchUX::_inst, nullptr);
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        GivePickColliders();
        Frames(70);  // the touch camera comes on a second after the start
    }
    void TearDown() override {
        // These statics would otherwise reach the next test. A test that ends early while its time
        // scale is 10 is covered too.
        engine::Time::timeScale = 1.f;
        SceneBuilders::CommandLineUiType.reset();
        engine::Input::simulateMouseWithTouches = false;
        SceneTest::TearDown();
    }
    // Blocks take the finger's ray on their own layer (a block without one gets one here).
    static void GivePickColliders() {
        for (const auto& entry : Land::Inst->Blocks) {
            engine::GameObject* go = entry.second->gameObject();
            // A block that already has a collider, its own or on a child, keeps it and gets no
            // second one.
            if (!go->GetComponentsInChildren<engine::Collider>().empty()) continue;
            auto* pick = engine::GameObject::Create("Pick", go->transform());
            pick->SetLayer(10);
            auto* prism = pick->AddComponent<engine::HexPrismCollider>();
            prism->height = 4.4f;
            // The centre lies at half the height, 2.2 of 4.4, so the prism stands on the block's
            // origin instead of reaching below it.
            prism->center = {0.f, 0.f, 2.2f};
        }
    }
    static LandBlock* Block(int x, int y) { return Land::Inst->GetBlock({x, y}); }
    // Holds only for the camera's place at the moment of the call. After a pan or a zoom the point
    // must be worked out again.
    static glm::vec2 ScreenOf(const LandBlock* b) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(b->transform()->position()));
    }
    static void Finger(int id, engine::TouchPhase phase, glm::vec2 p) {
        using T = engine::InputEvent;
        engine::Input::Queue(T::Touch(id, phase, p));
    }
    // The number of held frames decides between a tap and a long press: the limit of 0.15 s is 9
    // frames, so the default of 2 is well below it.
    void Tap(glm::vec2 p, int heldFrames = 2) {
        Finger(1, engine::TouchPhase::Began, p);
        Frames(heldFrames);
        Finger(1, engine::TouchPhase::Ended, p);
        Frames(2);
    }
    // Down on the first point, along the others (a few frames each), up on the last.
    void Drag(const std::vector<glm::vec2>& points) {
        Finger(1, engine::TouchPhase::Began, points.front());
        Frames(1);
        // The first point is included again, and each point gets four frames with a shift of up to
        // 2 pixels. The finger so keeps moving while it stays on its block. Two points take 9
        // frames before the lift, which is already too long for a tap.
        for (const glm::vec2& p : points) {
            for (int i = 1; i <= 4; ++i) {
                Finger(1, engine::TouchPhase::Moved, p + glm::vec2(0.5f * i, 0.f));
                Frames(1);
            }
        }
        Finger(1, engine::TouchPhase::Ended, points.back());
        Frames(2);
    }
    // Clicks the widget of that name, then gives the control two frames to change its mode.
    void Event(const std::string& name) {
        Click(name);
        Frames(2);
    }
    static State Mode() { return TouchUX::CurrentState(); }
    static TouchCamera* Cam() { return TouchUX::_inst->touchCamera; }
};

// Both limits are exclusive: 0.149 s passes and 0.15 s doesn't, 0.19 pixels pass and 0.2 don't. A
// press must keep to both, as the last rows fail on distance alone.
TEST_F(TouchUXTest, TapIsShorterThanTheThresholdAndNearerThanTheDistance) {
    struct Case {
        float seconds, pixels;
        bool tap;
    } cases[] = {{0.1f, 0.f, true},  {0.149f, 0.19f, true}, {0.15f, 0.f, false},
                 {0.2f, 0.f, false}, {0.1f, 0.2f, false},   {0.f, 5.f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TouchUX::_inst->IsTap(c.seconds, c.pixels), c.tap)
            << c.seconds << " s, " << c.pixels << " px";
}

TEST_F(TouchUXTest, TapCountsUnscaledTimeAndOpensTheBlockContext) {
    LandBlock* block = Block(0, 0);
    ASSERT_NE(block, nullptr);
    // At ten times the game speed a short press is still short.
    engine::Time::timeScale = 10.f;
    // Three frames are 0.05 s of real time but half a second of game time, so a press measured on
    // game time would be too long for a tap.
    Tap(ScreenOf(block), 3);
    EXPECT_EQ(Mode(), State::Context);
    EXPECT_TRUE(TouchUX::IsTouchContextVisible());
    EXPECT_FALSE(engine::Views::IsVisible("General", "Touch Bottom Bar"));

    EditorUIManager::ForceExitContext();
    Frames(1);
    EXPECT_EQ(Mode(), State::Idle);
    EXPECT_FALSE(TouchUX::IsTouchContextVisible());

    // A long press (a plain release) opens nothing.
    engine::Time::timeScale = 1.f;
    // Twelve frames are 0.2 s, past the limit of 0.15.
    Tap(ScreenOf(block), 12);
    EXPECT_EQ(Mode(), State::Idle);
}

TEST_F(TouchUXTest, PlacingBuildsOnceWhereTheFingerLifts) {
    LandBlock* a = Block(0, 0);
    LandBlock* b = Block(1, 0);
    ASSERT_TRUE(a && b);
    // Both levels are kept, because the test must show that one block changed and the other
    // didn't.
    const int levelA = a->Level, levelB = b->Level;
    Event("Tool Raise Block");
    ASSERT_EQ(Mode(), State::Placing);
    EXPECT_TRUE(engine::Views::IsVisible("General", "Current Tool Panel"));
    EXPECT_FALSE(engine::Views::IsVisible("General", "Goal List"));
    // A tool button while placing is not this control's.
    EXPECT_FALSE(TouchUX::CheckToolEvent("Tool Lower Block"));

    // The finger rests on both blocks in turn. A tool that built on the press, or on each block it
    // crossed, would raise the first one too.
    Drag({ScreenOf(a), ScreenOf(b)});
    EXPECT_EQ(a->Level, levelA) << "the press only shows the cursor";
    EXPECT_EQ(b->Level, levelB + 1) << "built once, at the last block";
    // Building doesn't end the mode, so the next press can place again.
    EXPECT_EQ(Mode(), State::Placing);

    TouchUX::Exit_PlacingMode();
    Frames(1);
    EXPECT_EQ(Mode(), State::Idle);
    EXPECT_FALSE(engine::Views::IsVisible("General", "Current Tool Panel"));
    EXPECT_TRUE(engine::Views::IsVisible("General", "Goal List"));
}

TEST_F(TouchUXTest, OneFingerDrawsATrackLineAndTheCameraStaysPut) {
    // The map may already hold tracks, so the new ones are counted against this number.
    const int before = Land::Inst->TracksFlag.Count();
    Event("Track Create Mode");
    ASSERT_EQ(Mode(), State::Track);
    // A factor of 0 keeps the touch camera from following the finger, which leaves the one-finger
    // drag free for drawing.
    EXPECT_EQ(Cam()->followFactor, 0.f);
    const glm::vec3 orbit = CameraControler::Inst->cameraOrbitObject->position();
    Drag({ScreenOf(Block(0, 0)), ScreenOf(Block(1, 0)), ScreenOf(Block(2, 0)), ScreenOf(Block(3, 0))});
    EXPECT_GE(Land::Inst->TracksFlag.Count(), before + 3);
    // Compared exactly, since even a slight pan would shift the blocks under the finger as it
    // draws.
    EXPECT_EQ(CameraControler::Inst->cameraOrbitObject->position(), orbit);

    TouchUX::_inst->OnUIExitTrackModeButton();
    Frames(1);
    EXPECT_EQ(Mode(), State::Idle);
    EXPECT_EQ(Cam()->followFactor, 1.f);
}

TEST_F(TouchUXTest, MarkModeMarksOnePerPressAndRestoresPanning) {
    // Marks belong to tracks, so both blocks need one before the mode starts. The lambda below
    // reads the track without a null check.
    for (int x : {0, 1}) Land::Inst->OverwriteTrack(Block(x, 0), TrackType::Straight, false, false);
    auto marked = [](int x) { return Block(x, 0)->GetTrack()->IsInSolution(); };
    Event("Solution Mark");
    ASSERT_EQ(Mode(), State::Mark);
    EXPECT_TRUE(TouchUX::_inst->highlightMark->activeSelf());
    // Going to unmark and back enters marking again while the follow factor is already 0. If the
    // mode stored that 0 as the value to restore, the camera would stay fixed after leaving.
    Event("Solution Unmark");
    Event("Solution Mark");
    EXPECT_EQ(Mode(), State::Mark);
    EXPECT_EQ(Cam()->followFactor, 0.f);
    // One press that crosses both tracks: just the one it began on is marked.
    Drag({ScreenOf(Block(0, 0)), ScreenOf(Block(1, 0))});
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1)) << "a drag marks nothing more";
    TouchUX::_inst->OnUIExitMarkModeButton();
    Frames(1);
    EXPECT_EQ(Mode(), State::Idle);
    EXPECT_EQ(Cam()->followFactor, 1.f) << "the value from before the mode, not the mode's own 0";
    EXPECT_FALSE(TouchUX::_inst->highlightMark->activeSelf());
}

TEST_F(TouchUXTest, PlacingShowsTheToolModelOnTheFingersBlockTintedByValidity) {
    // One block with track and one without give the train tool a valid and a not-valid place side
    // by side.
    Land::Inst->OverwriteTrack(Block(1, 0), TrackType::Straight, false, false);
    Event("Train");
    ASSERT_EQ(Mode(), State::Placing);
    ToolCursorModelController* cursor = ToolCursorModelController::_inst;
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(TouchUX::_inst->hoverModel, nullptr);
    engine::GameObject* hover = TouchUX::_inst->hoverModel->gameObject();
    EXPECT_FALSE(cursor->gameObject()->activeInHierarchy()) << "nothing shows before a press";

    // A train needs a track: on the bare block the model is not valid.
    const glm::vec2 bare = ScreenOf(Block(0, 0));
    // This finger stays down through the checks that follow, up to the Ended event near the end of
    // the test.
    Finger(1, engine::TouchPhase::Began, bare);
    Frames(1);
    EXPECT_TRUE(cursor->gameObject()->activeInHierarchy());
    EXPECT_TRUE(cursor->_models.at("Train")->activeSelf());
    EXPECT_EQ(hover->transform()->position(), Block(0, 0)->transform()->position());
    EXPECT_FALSE(ToolCursorModelController::ToolValid);
    EXPECT_EQ(cursor->CurrentTint(), cursor->profileToolNotValid);
    // The ring marks the held finger where it is, on the 1080-high frame.
    EXPECT_TRUE(TouchPointCursor::Holding());
    EXPECT_EQ(TouchPointCursor::_inst->_rect->anchoredPosition, TouchUX::_getScreenPosition(bare));
    EXPECT_TRUE(TouchPointCursor::_inst->ring->activeSelf());

    // Dragged onto the track the model follows and turns valid; nothing is built yet.
    const glm::vec2 track = ScreenOf(Block(1, 0));
    // Moves in four equal steps, so the finger crosses from one block to the other rather than
    // jumping.
    for (int i = 1; i <= 4; ++i) {
        Finger(1, engine::TouchPhase::Moved, bare + (track - bare) * (static_cast<float>(i) / 4.f));
        Frames(1);
    }
    EXPECT_EQ(hover->transform()->position(), Block(1, 0)->transform()->position());
    EXPECT_TRUE(ToolCursorModelController::ToolValid);
    EXPECT_EQ(cursor->CurrentTint(), cursor->profileToolValid);
    // A valid place alone must not build. The train appears when the finger lifts.
    EXPECT_TRUE(Land::Inst->TrainList.empty());

    Finger(1, engine::TouchPhase::Ended, track);
    Frames(2);
    EXPECT_EQ(Land::Inst->TrainList.size(), 1u);
    EXPECT_FALSE(cursor->gameObject()->activeInHierarchy()) << "hidden once the tool is used";
    EXPECT_FALSE(TouchPointCursor::Holding());
    EXPECT_FALSE(TouchPointCursor::_inst->ring->activeSelf());
}

TEST_F(TouchUXTest, HoldingMarkerNeverBeginsOverAPanelButEndsThere) {
    const glm::vec2 block = ScreenOf(Block(0, 0));
    // Starts on the map on purpose, so that the marker is up before the finger goes over the
    // panel.
    Finger(1, engine::TouchPhase::Began, block);
    Frames(1);
    ASSERT_TRUE(TouchPointCursor::Holding());
    engine::GameObject* bar = engine::GameObject::Find("Touch Bottom Bar");
    ASSERT_NE(bar, nullptr);
    // Brings the layout up to date, so that the bar's centre turns into the right screen point.
    engine::ui::Canvas::ForceUpdateCanvases();
    const glm::vec2 ui = engine::ui::Canvas::RootOf(bar)->CanvasToScreen(
        bar->GetComponent<engine::ui::RectTransform>()->canvasRect().center());
    // Both events are queued before any frame runs, so the finger arrives over the bar and lifts
    // there together.
    Finger(1, engine::TouchPhase::Moved, ui);
    Finger(1, engine::TouchPhase::Ended, ui);
    Frames(2);
    EXPECT_FALSE(TouchPointCursor::Holding()) << "a finger lifted over a panel still ends the marker";
    // A new finger that begins on the bar, in contrast to the first, which only ended there.
    Finger(2, engine::TouchPhase::Began, ui);
    Frames(1);
    EXPECT_FALSE(TouchPointCursor::Holding()) << "a press on a panel is not the map's";
    // Lifts the finger so that no touch is left open at the end of the test.
    Finger(2, engine::TouchPhase::Ended, ui);
    Frames(2);
}

TEST_F(TouchUXTest, CurrentToolPanelShowsEveryToolsIconAndSidePanelsKeepOffTheToolPanel) {
    // Takes a factory, a village and a train. Each icon carries its tool's own name, so the name
    // serves for the button and for the lookup.
    for (const char* tool : {"factory4", "village3", "Train"}) {
        Event(tool);
        ASSERT_EQ(Mode(), State::Placing) << tool;
        engine::GameObject* icon = WidgetClicks::Under("Current Tool Panel", tool);
        ASSERT_NE(icon, nullptr) << tool;
        EXPECT_TRUE(icon->activeSelf()) << tool;
        // Left after each tool, because tool buttons aren't taken while placing.
        TouchUX::Exit_PlacingMode();
        Frames(1);
    }
    // The touch tool panel holds the left; the goal list, its add button and the layer panel keep out of it.
    engine::GameObject* tools = engine::GameObject::Find("Tool Panel");
    ASSERT_NE(tools, nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto panel = tools->GetComponent<engine::ui::RectTransform>()->canvasRect();
    for (engine::GameObject* go :
         {ToyGoalListUi::_inst->addGoalButton.Get(), ToyGoalListUi::_inst->boardTm->gameObject(),
          LayerManagerUI::Inst->transform()->FindDeep(LayerManagerUI::kViewName)->gameObject()}) {
        ASSERT_NE(go, nullptr);
        const auto r = go->GetComponent<engine::ui::RectTransform>()->canvasRect();
        // The left edge of each panel must not lie before the right edge of the tool panel, both
        // in canvas units.
        EXPECT_GE(r.x, panel.x + panel.width) << go->name();
    }
}

// Objects of every kind on the map, each on its own cell.
class TouchContextPanelTest : public TouchUXTest {
  protected:
    void SetUp() override {
        TouchUXTest::SetUp();
        land = Land::Inst;
        // Tracks come first, as the gate, portal, stations and train below are set on these cells.
        // (1, -1) and (-2, 2) get none: the first stays a plain block, the second takes the
        // village.
        for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{0, 1}, Cell{1, 1}, Cell{-1, 0}, Cell{0, -1},
                       Cell{-2, 0}, Cell{-1, 1}, Cell{2, -1}})
            land->OverwriteTrack(land->GetBlock(c), TrackType::Straight, false, false);
        land->BuildGate(land->GetBlock({1, 0}), 0, false);
        land->BuildPortal(land->GetBlock({2, 0}), 0, 1, false);
        land->AddTrigger(land->GetBlock({0, 1}), 1, false, true);
        land->AddStation(land->GetBlock({1, 1}), StationType::Paint, 0, false, false);
        land->AddStation(land->GetBlock({-1, 0}), StationType::Warehouse, 0, false, false);
        land->SetBlockRotatable(land->GetBlock({0, -1}), 1, false);
        land->BuildClockTower(land->GetBlock({-2, 0}), 0, false);
        land->AddStation(land->GetBlock({-1, 1}), StationType::ProduceB, 0, false, false);
        land->AddTrain(land->GetTrackAt({2, -1}), true, false);
        land->GetBlock({-2, 2})->AttachObject->NewVillage("village3", 0);
        Frames(1);
    }
    // A finger tap on the cell, from Idle; the touch context opens.
    void Open(Cell c) {
        // A tap opens a context only from Idle, so the one before must have been closed. A failed
        // assertion here ends this helper but not the calling test.
        ASSERT_EQ(Mode(), State::Idle);
        Tap(ScreenOf(land->GetBlock(c)));
        ASSERT_EQ(Mode(), State::Context) << c.x << "," << c.y;
        ASSERT_TRUE(TouchUX::IsTouchContextVisible());
    }
    static engine::GameObject* Widget(const char* panel, const std::string& name) {
        return WidgetClicks::Under(panel, name);
    }
    // Presses a widget of the open touch context as a finger would (the button's own click).
    void Press(const char* panel, const std::string& name) {
        engine::GameObject* go = Widget(panel, name);
        ASSERT_NE(go, nullptr) << panel << " / " << name;
        ASSERT_TRUE(go->activeInHierarchy()) << panel << " / " << name;
        // Calls the button's click itself, so the press reaches it even if something lies over it.
        // Whether it can be seen is settled by the assertion above.
        go->GetComponent<engine::ui::Button>()->OnPointerClick();
        Frames(2);
    }
    void Close() {
        Press(TouchUX::TouchContextView, "Close Context");
        ASSERT_EQ(Mode(), State::Idle);
    }
    // Lists the open panels in a fixed order, so that a comparison with one name also shows that
    // no other panel is open. A panel that doesn't exist counts as closed.
    static std::vector<std::string> ActivePanels() {
        std::vector<std::string> out;
        for (const char* p :
             {TouchContextPanels::TrackPanel, TouchContextPanels::RotatorPanel, TouchContextPanels::GatePanel,
              TouchContextPanels::TriggerPanel, TouchContextPanels::TrainPanel,
              TouchContextPanels::PaintPanel, TouchContextPanels::FactoryPanel, TouchContextPanels::SoloPanel,
              TouchContextPanels::BlockPanel})
            if (engine::GameObject* go = engine::GameObject::Find(p); go && go->activeInHierarchy())
                out.push_back(p);
        return out;
    }
    // Points to the scene's map without owning it, and is set again in SetUp for every test.
    Land* land = nullptr;
};

TEST_F(TouchContextPanelTest, EachKindOfObjectOpensItsOwnPanel) {
    using P = TouchContextPanels;
    // The gate and the portal share a panel, as do the store and the factory. The type is
    // therefore checked as well as the panel.
    const struct {
        Cell cell;
        ContextType type;
        const char* panel;  // none for a clock tower
    } cases[] = {
        {{0, 0}, ContextType::Track, P::TrackPanel},      {{1, 0}, ContextType::Gate, P::GatePanel},
        {{2, 0}, ContextType::Portal, P::GatePanel},      {{0, 1}, ContextType::Trigger, P::TriggerPanel},
        {{1, 1}, ContextType::Paint, P::PaintPanel},      {{-1, 0}, ContextType::Store, P::FactoryPanel},
        {{-1, 1}, ContextType::Factory, P::FactoryPanel}, {{0, -1}, ContextType::Rotator, P::RotatorPanel},
        {{2, -1}, ContextType::Train, P::TrainPanel},     {{-2, 2}, ContextType::Solo, P::SoloPanel},
        {{1, -1}, ContextType::Block, P::BlockPanel},     {{-2, 0}, ContextType::ClockTower, nullptr},
    };
    for (const auto& c : cases) {
        Open(c.cell);
        EXPECT_EQ(TouchUX::_inst->_currentContext, c.type) << c.cell.x << "," << c.cell.y;
        const std::vector<std::string> expected =
            c.panel ? std::vector<std::string>{c.panel} : std::vector<std::string>{};
        EXPECT_EQ(ActivePanels(), expected) << c.cell.x << "," << c.cell.y;
        EXPECT_FALSE(engine::Views::IsVisible(ContextPopup::kCategory, ContextPopup::TrainView))
            << "no desktop pop-up in the touch UI";
        // Every kind, a clock tower too, can be left from the bar under the panels.
        Close();
        EXPECT_FALSE(TouchUX::IsTouchContextVisible());
    }
}

TEST_F(TouchContextPanelTest, PanelWidgetsRunTheContextCommands) {
    using P = TouchContextPanels;
    Open({1, 0});
    Press(P::GatePanel, "Num 3");
    // The gate's buttons count from 1 and the stored colour from 0, so "Num 3" gives 2. The
    // selected index follows the stored value.
    EXPECT_EQ(land->GetBlock({1, 0})->Station->NumberPara1, 2);
    EXPECT_EQ(ContextPopup::_inst->gateColorGroup->SelectedIndex(), 2);
    EXPECT_TRUE(ContextPopup::_inst->gateColorGroup->transform()->IsChildOf(
        engine::GameObject::Find(P::GatePanel)->transform()))
        << "the pop-up lights the touch panel's own colours";
    Press(P::GatePanel, "Set Close");
    EXPECT_FALSE(land->GetBlock({1, 0})->Station->OpenState);
    Close();

    Open({0, 1});
    Press(P::TriggerPanel, "Num 4");
    // A logic group is stored as the button shows it, so here "Num 4" gives 4.
    EXPECT_EQ(land->GetTrigger({0, 1})->LogicGroup, 4);
    // The angles are toggles and not buttons, so Press can't be used and the value is set
    // directly.
    WidgetClicks::Under(P::TriggerPanel, "Angle 3")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    EXPECT_EQ(land->GetTrigger({0, 1})->TurnStep, 3);
    Close();
    Open({0, 1});
    // Index 2 is the third toggle, "Angle 3", chosen before the context was closed.
    EXPECT_TRUE(ContextPopup::_inst->triggerStepToggles[2]->isOn()) << "reopened with its angle preset";
    Close();

    Open({1, 1});
    Press(P::PaintPanel, "Num 4");
    // Paint stations count like gates, from 0, so "Num 4" is stored as 3.
    EXPECT_EQ(land->GetBlock({1, 1})->Station->NumberPara1, 3);
    Close();

    Open({0, -1});
    Press(P::RotatorPanel, "Num 2");
    EXPECT_EQ(land->GetBlock({0, -1})->LogicGroup, 2);
    Close();

    Open({0, 0});
    const int port = land->GetTrackAt({0, 0})->StartPort;
    Press(P::TrackPanel, "Rotate Clockwise");
    EXPECT_NE(land->GetTrackAt({0, 0})->StartPort, port);
    // The layer button goes down to the block under the track.
    Press(P::TrackPanel, "Touch Context Track");
    EXPECT_EQ(TouchUX::_inst->_currentContext, ContextType::Block);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{P::BlockPanel});
    // Still in the same context: going down from the track to its block needs no second tap on the
    // map.
    const int level = land->GetBlock({0, 0})->Level;
    Press(P::BlockPanel, "Context Raise Block");
    EXPECT_EQ(land->GetBlock({0, 0})->Level, level + 1);
    Close();

    Open({2, -1});
    const bool forward = land->TrainList[0]->Parts[0]->StartForward;
    Press(P::TrainPanel, "Flip");
    EXPECT_NE(land->TrainList[0]->Parts[0]->StartForward, forward);
    Close();

    Open({-1, 0});
    // This button sits in the shared view and not in a kind's own panel. Removing the object also
    // leaves the context, so no Close follows.
    Press(TouchUX::TouchContextView, "Context Remove");
    EXPECT_TRUE(land->GetBlock({-1, 0})->Station->IsEmpty());
    EXPECT_EQ(Mode(), State::Idle);
}

TEST_F(TouchUXTest, PressOnAPanelNeverReachesTheMap) {
    Event("Tool Raise Block");
    ASSERT_EQ(Mode(), State::Placing);
    // The placing panel moved over a block.
    engine::GameObject* panel = engine::GameObject::Find("Current Tool Panel");
    ASSERT_NE(panel, nullptr);
    const glm::vec2 at = ScreenOf(Block(0, 0));
    auto* rt = panel->GetComponent<engine::ui::RectTransform>();
    // Takes half the panel's size off the point, so that the panel's middle comes to lie over the
    // block.
    rt->anchoredPosition = engine::ui::Canvas::RootOf(panel)->ScreenToCanvas(at) - rt->sizeDelta * 0.5f;
    engine::ui::Canvas::ForceUpdateCanvases();
    ASSERT_FALSE(engine::EventSystem::current()->RaycastAll(at).empty()) << "the panel lies over the block";
    const glm::vec3 orbit = CameraControler::Inst->cameraOrbitObject->position();
    // Gathers the levels of all blocks, not just the one below the panel, so a build on a
    // neighbour would show too.
    const auto levels = [] {
        std::vector<int> out;
        for (const auto& e : Land::Inst->Blocks) out.push_back(e.second->Level);
        return out;
    };
    const std::vector<int> before = levels();
    engine::RaycastHit hit;
    // Proves that a ray through the same point does meet a block. If none lay there, unchanged
    // levels would say nothing about the panel.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(at), 100.f,
                                         TouchUX::BlockLayerMask, hit))
        << "a block lies under the button";
    Finger(1, engine::TouchPhase::Began, at);
    Frames(1);
    // The 40 pixels make the touch a drag as well, so the test covers panning along with building.
    Finger(1, engine::TouchPhase::Moved, at + glm::vec2(40.f, 0.f));
    Frames(1);
    Finger(1, engine::TouchPhase::Ended, at + glm::vec2(40.f, 0.f));
    Frames(2);
    EXPECT_EQ(levels(), before);
    EXPECT_EQ(CameraControler::Inst->cameraOrbitObject->position(), orbit);
}

TEST_F(TouchUXTest, BoundaryIsTheVisibleBlocksWidenedByTheMargins) {
    TouchUX::UpdateCameraBoundary();
    const auto b = MapBound::GetLandBound();
    // Corner 0 gives the upper limits and corner 3 the lower ones. The map's z becomes the second
    // component, with a margin of 45 against 30 for x.
    EXPECT_EQ(Cam()->appliedMax(), glm::vec2(b[0].x + 30.f, b[0].z + 45.f));
    EXPECT_EQ(Cam()->appliedMin(), glm::vec2(b[3].x - 30.f, b[3].z - 45.f));

    // With no visible block the bound shrinks to the origin, and the margins alone remain.
    for (const auto& e : Land::Inst->Blocks) e.second->Visible = false;
    TouchUX::UpdateCameraBoundary();
    EXPECT_EQ(Cam()->appliedMax(), glm::vec2(30.f, 45.f));
    EXPECT_EQ(Cam()->appliedMin(), glm::vec2(-30.f, -45.f));
}

TEST_F(TouchUXTest, PinchZoomsWithinTheRigLimitsAndPanStaysInTheBoundary) {
    engine::Transform* d = CameraControler::Inst->cameraDistanceObject;
    const glm::vec2 c(640.f, 360.f);
    // The fingers move evenly about the screen's centre, so their middle stays where it is. The
    // arguments are distances from that centre: 50 to 150 spreads the fingers from 100 to 300
    // pixels apart.
    auto pinch = [&](float from, float to) {
        Finger(1, engine::TouchPhase::Began, c - glm::vec2(from, 0.f));
        Finger(2, engine::TouchPhase::Began, c + glm::vec2(from, 0.f));
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float r = from + (to - from) * i / 10.f;
            Finger(1, engine::TouchPhase::Moved, c - glm::vec2(r, 0.f));
            Finger(2, engine::TouchPhase::Moved, c + glm::vec2(r, 0.f));
            Frames(1);
        }
        Finger(1, engine::TouchPhase::Ended, c - glm::vec2(to, 0.f));
        Finger(2, engine::TouchPhase::Ended, c + glm::vec2(to, 0.f));
        Frames(2);
    };
    const float start = d->localPosition().z;
    pinch(50.f, 150.f);
    EXPECT_GT(d->localPosition().z, start) << "spreading brings the camera nearer";
    // Ends with the fingers at x 40 and 1240, almost the full width, to push the zoom into its
    // near limit.
    pinch(50.f, 600.f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMax);
    // Repeated three times so that the camera gets all the way from the nearest distance to the
    // farthest.
    for (int i = 0; i < 3; ++i) pinch(300.f, 5.f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMin);
    EXPECT_EQ(Mode(), State::Idle) << "two fingers are no tap";

    // A long one-finger drag pans, and the orbit stops at the boundary.
    ASSERT_TRUE(engine::EventSystem::current()->RaycastAll({400.f, 360.f}).empty());
    // Twelve drags of 500 pixels in the same direction, enough to carry the orbit to the edge of
    // the boundary.
    for (int n = 0; n < 12; ++n) Drag({{400.f, 360.f}, {900.f, 360.f}});
    const glm::vec3 p = CameraControler::Inst->cameraOrbitObject->position();
    EXPECT_GE(p.x, Cam()->appliedMin().x - 1e-3f);
    EXPECT_LE(p.x, Cam()->appliedMax().x + 1e-3f);
    // The orbit must also touch one of the limits. Without this the two checks above would pass
    // for a pan too short to reach the boundary. Which side it meets is left open.
    EXPECT_TRUE(p.x <= Cam()->appliedMin().x + 1e-3f || p.x >= Cam()->appliedMax().x - 1e-3f);
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

// Tests how the UI type is chosen, without starting a game. The sources it sets are static fields
// and a file in the test's data folder.
class TouchChoiceTest : public SceneTest {
  protected:
    void TearDown() override {
        // The display counts and the command line choice are static, so they are cleared for the
        // tests that follow.
        engine::Display::touchScreens = engine::Display::otherPointers = 0;
        SceneBuilders::CommandLineUiType.reset();
        SceneTest::TearDown();
    }
    void Settings(const std::string& text) {
        std::filesystem::create_directories(dataDir);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next read. Each call replaces the earlier content.
        std::ofstream(dataDir / SceneBuilders::kInputSettingsFile) << text;
    }
};

TEST_F(TouchChoiceTest, CommandLineThenSettingsFileThenTheOnlyTouchScreen) {
    // With no command line choice, settings file or touch screen set, the mouse UI is the default.
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Mouse);
    engine::Display::touchScreens = 1;
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Touch) << "a touch screen and nothing else";
    engine::Display::otherPointers = 1;
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Mouse) << "a mouse beside it";
    Settings(R"({"editorUIType": "Touch"})");
    // The display still reports a mouse beside the touch screen, so this answer can come only from
    // the file.
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Touch);
    Settings(R"({"editorUIType": "Mouse"})");
    // File and command line now disagree, which shows which of them goes first.
    SceneBuilders::CommandLineUiType = EditorUIType::Touch;
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Touch) << "--touch wins";
    SceneBuilders::CommandLineUiType.reset();
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Mouse);
    // A damaged file is a warning and changes nothing.
    Settings("{not json");
    // With the file unreadable the choice falls back to the display, and a touch screen with a
    // mouse beside it gives the mouse UI.
    EXPECT_EQ(SceneBuilders::UiTypeForBuild(), EditorUIType::Mouse);
    EXPECT_GE(log.CountLevel(engine::LogLevel::Warning), 1);
}

}  // namespace TamselPuzzle
