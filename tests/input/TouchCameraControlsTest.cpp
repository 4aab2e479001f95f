// The touch camera panel's controls, the tool buttons' locked area, the back swipe and the screen
// margins, in headless scenes of the touch UI: fingers injected as the device would send them.
#include <cmath>

#include "../levels/SceneFixture.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/GestureManager.h"
#include "input/ScreenUIMargin.h"
#include "input/TouchCamera.h"
#include "input/TouchCameraPanel.h"
#include "input/TouchCameraRotateButton.h"
#include "input/TouchCameraZoomButton.h"
#include "input/TouchInputController.h"
#include "input/TouchUIHelper.h"
#include "input/TouchUX.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/NCM.h"
#include "levels/SystemTool.h"
#include "ui/SettingsPanel.h"

namespace TamselPuzzle {

namespace {

// Brings a difference of angles into -180 to 180. A yaw going from 355 to 5 gives -350, which
// becomes 10, the turn really made.
float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

// Finds a component by the name of its object. The result is null when the object or the component
// is missing, so a caller can assert on it before use.
template <typename T>
T* On(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

bool BlockerUp() {
    return engine::Views::IsVisible(TouchCameraPanel::kBlockerCategory, TouchCameraPanel::kBlockerView);
}

}  // namespace

// Chooses the touch UI in SetUp but leaves starting the game to each test, so a test can still
// change the UI type first. Fingers are queued as input events and take effect when Frames runs.
class TouchControlsTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        SceneBuilders::CommandLineUiType = EditorUIType::Touch;
    }
    void StartTouchGame() {
        StartGame(LevelEditorMode::Editor);
        // A fatal assertion leaves just this helper, not the test that called it, so the test goes
        // on after a failure here.
        ASSERT_TRUE(GameSceneLocal::IsTouchUI());
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        // 70 frames are about 1.17 seconds, a little over the second the touch camera waits.
        Frames(70);                       // the touch camera comes on a second after the start
    }
    void TearDown() override {
        // All three are static and would carry over into the next test, so they are put back even
        // for tests that didn't touch them.
        engine::Time::timeScale = 1.f;
        SceneBuilders::CommandLineUiType.reset();
        engine::Input::simulateMouseWithTouches = false;
        SceneTest::TearDown();
    }
    static void Finger(int id, engine::TouchPhase phase, glm::vec2 p) {
        engine::Input::Queue(engine::InputEvent::Touch(id, phase, p));
    }
    // Down, held `held` frames, along the points one frame each, up on the last.
    void Swipe(const std::vector<glm::vec2>& points, int held = 1) {
        Finger(1, engine::TouchPhase::Began, points.front());
        Frames(held);
        // The first Moved repeats the press point. A swipe of two points thus spends a further
        // frame at its start before it travels, which the back swipe tests need.
        for (const glm::vec2& p : points) {
            Finger(1, engine::TouchPhase::Moved, p);
            Frames(1);
        }
        Finger(1, engine::TouchPhase::Ended, points.back());
        Frames(2);
    }
    // The three rig parts are reached through the current instance at each call, so they stay
    // right after a scene is loaded again.
    static engine::Transform* Orbit() { return CameraControler::Inst->cameraOrbitObject; }
    static engine::Transform* Tilt() { return CameraControler::Inst->cameraTiltObject; }
    static engine::Transform* Distance() { return CameraControler::Inst->cameraDistanceObject; }
};

TEST_F(TouchControlsTest, JoystickTurnsAndTiltsAtItsSpeedUpToFullDeflection) {
    StartTouchGame();
    ASSERT_TRUE(TouchCameraPanel::Show(false));
    auto* stick = On<TouchCameraRotateButton>("Touch Camera Rotate");
    ASSERT_NE(stick, nullptr);
    ASSERT_FALSE(TouchUX::_inst->touchCamera->enabled()) << "the panel switches the touch camera off";
    // Starts the tilt away from its limits, so that the short runs below, which shift it by 5
    // degrees at most, aren't cut off.
    Tilt()->SetLocalEulerAngles({40.f, 0.f, 0.f});
    // The expected speed is the deflection over the travel of 123, at most 1, times 100 degrees a
    // second and the time scale. So 61.5 gives 50, 30.75 gives 25, and 61.5 at scale 3 gives 150.
    struct Case {
        glm::vec2 delta;
        float timeScale, yawPerSecond, tiltPerSecond;
    } cases[] = {
        {{123.f, 0.f}, 1.f, 100.f, 0.f},  {{400.f, 0.f}, 1.f, 100.f, 0.f},  // beyond the travel: full speed
        {{61.5f, 0.f}, 1.f, 50.f, 0.f},   {{-61.5f, 0.f}, 1.f, -50.f, 0.f}, {{0.f, 30.75f}, 1.f, 0.f, 25.f},
        {{0.f, -61.5f}, 1.f, 0.f, -50.f}, {{61.5f, 0.f}, 3.f, 150.f, 0.f},  // game time: faster in a fast run
    };
    for (const Case& c : cases) {
        engine::Time::timeScale = c.timeScale;
        // Angles are measured from where the previous case left the rig, so the cases don't need a
        // reset between them.
        const float yaw = Orbit()->localEulerAngles().y, tilt = Tilt()->localEulerAngles().x;
        // Sets the deflection directly, without a drag, so that the stick's work per frame is
        // tested apart from its pointer handling.
        stick->_delta = c.delta;
        Frames(6);  // 0.1 s
        stick->_delta = glm::vec2(0.f);
        // Yaw may pass through 0 and so needs Wrap. The tilt stays between its limits and can be
        // subtracted plainly.
        EXPECT_NEAR(Wrap(Orbit()->localEulerAngles().y - yaw), c.yawPerSecond * 0.1f, 0.05f) << c.delta.x;
        EXPECT_NEAR(Tilt()->localEulerAngles().x - tilt, c.tiltPerSecond * 0.1f, 0.05f) << c.delta.y;
    }
    engine::Time::timeScale = 1.f;
    // The knob follows the finger no farther than its travel.
    stick->_delta = {300.f, 400.f};
    Frames(1);
    const glm::vec2 knob = stick->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
    // (300, 400) is 500 long, so its direction is (0.6, 0.8). Cut to the travel, the knob sits at
    // (73.8, 98.4): the length is limited as a whole, not per axis.
    EXPECT_NEAR(knob.x, 0.6f * 123.f, 1e-3f);
    EXPECT_NEAR(knob.y, 0.8f * 123.f, 1e-3f);
    // Held long enough, the tilt stops at the rig's limits.
    stick->_delta = {0.f, 123.f};
    // Five seconds at 100 degrees a second would turn it by 500 degrees, far past either limit.
    Frames(300);
    EXPECT_FLOAT_EQ(Tilt()->localEulerAngles().x, CameraControler::TiltAngleMax());
    stick->_delta = {0.f, -123.f};
    Frames(300);
    EXPECT_FLOAT_EQ(Tilt()->localEulerAngles().x, CameraControler::TiltAngleMin());
}

TEST_F(TouchControlsTest, SliderClampsToItsTravelZoomsAndReleasesAfterATenthOfAGameSecond) {
    StartTouchGame();
    ASSERT_TRUE(TouchCameraPanel::Show(false));
    auto* slider = On<TouchCameraZoomButton>("Touch Camera Zoom");
    ASSERT_NE(slider, nullptr);
    auto* knob = slider->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Pointer events are in screen pixels but the knob moves in canvas units. The factor converts
    // between them.
    const float scale = engine::ui::Canvas::RootOf(slider->gameObject())->scaleFactor();
    engine::PointerEventData e;
    e.position = {100.f, 300.f};
    // Begins the drag at y 300, the point from which later positions are measured. The handlers
    // are called directly, so no finger or raycast is involved.
    slider->OnBeginDrag(e);
    EXPECT_TRUE(BlockerUp());
    // While the slider is dragged, the touch camera's own wheel zoom is switched off by a factor
    // of 0.
    EXPECT_EQ(TouchUX::_inst->touchCamera->mouseWheelZoomFactor, 0.f);
    // Pixels are divided by the canvas scale and then held within 110 units either way: 50 * scale
    // pixels give 50, while 500 pixels go past the end and give 110.
    struct Case {
        float pixels, delta;
    } cases[] = {{50.f * scale, 50.f}, {500.f, 110.f}, {-500.f, -110.f}, {-20.f * scale, -20.f}};
    for (const Case& c : cases) {
        // Each position is an offset from the start of the drag, so the knob must follow the total
        // distance and not add up the events.
        e.position = {100.f, 300.f + c.pixels};
        slider->OnDrag(e);
        EXPECT_NEAR(slider->_delta, c.delta, 1e-3f) << c.pixels;
        EXPECT_NEAR(knob->anchoredPosition.y, c.delta, 1e-3f);
    }
    // Up moves the camera in at full speed (50 units a second), never past the nearest distance.
    e.position = {100.f, 1000.f};
    slider->OnDrag(e);
    // Placed well away from the nearest distance, so the first six frames show the plain speed:
    // 0.1 s at 50 units a second takes z from -100 to -95.
    Distance()->SetLocalPosition({0.f, 0.f, -100.f});
    Frames(6);
    EXPECT_NEAR(Distance()->localPosition().z, -95.f, 0.05f);
    // Two more seconds would cover 100 units, more than the distance left, so the limit has to
    // stop it.
    Frames(120);
    EXPECT_FLOAT_EQ(Distance()->localPosition().z, CameraControler::ZoomDistanceMax);

    // At half speed the tenth of a game second lasts twelve frames.
    engine::Time::timeScale = 0.5f;
    // The knob and the deflection go back at once, while the blocker and the zoom factor wait for
    // the delay.
    slider->OnEndDrag(e);
    EXPECT_EQ(slider->_delta, 0.f);
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0.f));
    // After 10 frames at half speed about 0.083 of a game second has passed, so the blocker is
    // still up. The 3 frames that follow bring it to about 0.108.
    Frames(10);
    EXPECT_TRUE(BlockerUp());
    EXPECT_EQ(TouchUX::_inst->touchCamera->mouseWheelZoomFactor, 0.f);
    Frames(3);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(TouchUX::_inst->touchCamera->mouseWheelZoomFactor, 1.f);

    // Closed while dragged: the blocker does not stay behind.
    auto* stick = On<TouchCameraRotateButton>("Touch Camera Rotate");
    stick->OnBeginDrag(e);
    e.position += glm::vec2(30.f, 0.f);
    stick->OnDrag(e);
    ASSERT_TRUE(BlockerUp());
    // No OnEndDrag reaches the stick here. Hiding the panel must itself drop the blocker and clear
    // the deflection, and must do so without waiting for a frame.
    TouchCameraPanel::Hide(false);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(stick->_delta, glm::vec2(0.f));
}

TEST_F(TouchControlsTest, PanelPansTheRigOnlyWhileOpenIdleAndNotFromUiAndIsDragged) {
    StartTouchGame();
    const glm::vec2 scene{400.f, 360.f};
    // The drags below stand for drags on the map, so the point must have no UI over it.
    ASSERT_TRUE(engine::EventSystem::current()->RaycastAll(scene).empty());
    // Goes in two equal steps: the first gets past the drag threshold, the second is the movement
    // that is acted on.
    auto drag = [&](glm::vec2 from, glm::vec2 by) { Swipe({from, from + by * 0.5f, from + by}); };
    // Closed: its pan never runs (the touch camera pans instead).
    ASSERT_NE(TouchCameraPanel::_inst, nullptr);
    Finger(1, engine::TouchPhase::Began, scene);
    Frames(1);
    // Read while the finger is still down, since a release could have cleared the flag.
    EXPECT_FALSE(TouchCameraPanel::_inst->_dragging);
    Finger(1, engine::TouchPhase::Ended, scene);
    Frames(2);

    TouchCameraPanel::Toggle();
    ASSERT_TRUE(TouchCameraPanel::IsVisible());
    glm::vec3 before = Orbit()->position();
    drag(scene, {200.f, 0.f});
    EXPECT_GT(glm::length(Orbit()->position() - before), 0.1f) << "a drag on the scene pans the rig";

    // A drag that begins on the panel moves the panel, not the rig.
    auto* rt = TouchCameraPanel::_inst->gameObject()->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 at = rt->anchoredPosition;
    const float scale = engine::ui::Canvas::RootOf(rt->gameObject())->scaleFactor();
    // The layout is brought up to date first, because the panel's rectangle is about to be turned
    // into a screen point.
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto r = rt->canvasRect();
    // A point in the middle of the panel's width, 4 canvas units below its top edge.
    const glm::vec2 onPanel = engine::ui::Canvas::RootOf(rt->gameObject())
                                  ->CanvasToScreen({r.x + r.width * 0.5f, r.y + r.height - 4.f});
    before = Orbit()->position();
    drag(onPanel, {-90.f, -60.f});
    // Compared exactly: the rig must not move at all, so a tolerance would weaken the check.
    EXPECT_EQ(Orbit()->position(), before);
    // It follows the finger from where the drag began (the first step is the drag threshold).
    EXPECT_NEAR(rt->anchoredPosition.x, at.x - 45.f / scale, 0.5f);
    EXPECT_NEAR(rt->anchoredPosition.y, at.y - 30.f / scale, 0.5f);

    // Outside the idle state the panel does not pan.
    Click("Track Create Mode");
    Frames(2);
    // Confirms the state first, as otherwise an unmoved rig might have another cause.
    ASSERT_EQ(TouchUX::CurrentState(), TouchUX::State::Track);
    before = Orbit()->position();
    drag(scene, {200.f, 0.f});
    EXPECT_EQ(Orbit()->position(), before);
}

TEST_F(TouchControlsTest, APressOnAToolButtonIsALockedAreaForTheTouchCamera) {
    StartTouchGame();
    engine::GameObject* tool = engine::GameObject::Find("Tool Raise Block");
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->GetComponent<TouchUIHelper>(), nullptr);
    // The scene holds the controller through another type, so the cast gives null if the touch
    // version isn't the one in use.
    auto* controller = dynamic_cast<TouchInputController*>(GameSceneLocal::Inst->touchInputController);
    ASSERT_NE(controller, nullptr);

    // The button's own pointer-down marks the controller, which the touch camera takes and drops.
    engine::PointerEventData e;
    // Called with no finger on the screen, so the mark belongs to no touch. The frame that follows
    // must drop it all the same.
    tool->GetComponent<TouchUIHelper>()->OnPointerDown(e);
    EXPECT_TRUE(controller->inputOnLockedArea);
    Frames(1);
    EXPECT_FALSE(controller->inputOnLockedArea) << "a mark never holds back a later finger";

    // A finger that begins with the mark set does not move the camera; the next one does.
    const glm::vec2 scene{400.f, 360.f};
    tool->GetComponent<TouchUIHelper>()->OnPointerDown(e);
    glm::vec3 before = Orbit()->position();
    // The mark is still set when this swipe's first frame runs, so it applies to the whole touch
    // and the rig stays put.
    Swipe({scene, scene + glm::vec2(100.f, 0.f), scene + glm::vec2(200.f, 0.f)});
    EXPECT_EQ(Orbit()->position(), before);
    // The same swipe without a mark moves the rig, which shows that the mark and not the path held
    // the first one back.
    Swipe({scene, scene + glm::vec2(100.f, 0.f), scene + glm::vec2(200.f, 0.f)});
    EXPECT_NE(Orbit()->position(), before);

    // With the touch camera off the mark is still set, and cleared when it comes back on.
    TouchCameraPanel::Show(false);
    // The panel has switched the touch camera off, so nothing takes the mark until Hide brings the
    // camera back. The clearing is checked without a frame in between.
    tool->GetComponent<TouchUIHelper>()->OnPointerDown(e);
    EXPECT_TRUE(controller->inputOnLockedArea);
    TouchCameraPanel::Hide(false);
    EXPECT_FALSE(controller->inputOnLockedArea);
}

TEST_F(TouchControlsTest, BackSwipeArmsOnlyFromAnEdgeStripInward) {
    StartTouchGame();
    const float w = static_cast<float>(engine::Screen::width);
    // The strip's width is read from the settings, so the last row stays inside it whatever the
    // margin is.
    const float m = SystemTool::Inst->CurrentSettings.screenMargin;
    // The press point, then one held frame at each further point.
    struct Case {
        const char* what;
        std::vector<float> xs;
        bool armed;
    } cases[] = {
        {"left strip, inward", {10.f, 10.f, 200.f}, true},
        {"right strip, inward", {w - 10.f, w - 10.f, w - 300.f}, true},
        {"the press frame sets no flag", {10.f, 200.f}, false},
        {"middle into the strip", {640.f, 300.f, 10.f, 10.f}, false},
        {"along the strip", {10.f, 10.f, m - 1.f}, false},
    };
    for (const Case& c : cases) {
        bool armed = false;
        const float y = 360.f;
        Finger(1, engine::TouchPhase::Began, {c.xs.front(), y});
        Frames(1);
        EXPECT_FALSE(GestureManager::pointerSwipeOutOfScreen) << c.what;
        for (std::size_t i = 1; i < c.xs.size(); ++i) {
            Finger(1, engine::TouchPhase::Moved, {c.xs[i], y});
            Frames(1);
            // Remembers the flag if it was up in any frame, because the release below clears it.
            armed = armed || GestureManager::pointerSwipeOutOfScreen;
        }
        Finger(1, engine::TouchPhase::Ended, {c.xs.back(), y});
        Frames(1);
        EXPECT_EQ(armed, c.armed) << c.what;
        EXPECT_FALSE(GestureManager::pointerSwipeOutOfScreen) << "a release disarms: " << c.what;
        // All cases use finger 1, so two idle frames keep one touch apart from the next.
        Frames(2);
    }
}

TEST_F(TouchControlsTest, BackSwipeRunsTheBackActionOfTheGameSceneAndOfTheTitle) {
    StartTouchGame();
    // The menu is one of two views, and either counts as open.
    auto menuOpen = [] {
        return engine::Views::IsVisible("General", "Main Menu Panel") ||
               engine::Views::IsVisible("General", "Free Mode Main Menu");
    };
    ASSERT_FALSE(menuOpen());
    // Swipe repeats its first point, so two points are enough for the frame in the strip and the
    // way out of it.
    Swipe({{10.f, 500.f}, {300.f, 500.f}});
    EXPECT_TRUE(menuOpen()) << "back with nothing open opens the menu";
    // The same gesture from the right, 10 pixels inside a 1280-pixel screen.
    Swipe({{1270.f, 500.f}, {900.f, 500.f}});
    EXPECT_FALSE(menuOpen()) << "back again closes it";

    engine::SceneManager::LoadNow(kTitle);
    // The title needs some frames to reach its menu, so the test waits for that state before it
    // opens the settings.
    ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu")) << State(TitleGraph());
    NCM::Title_ShowSettingPanel();
    Frames(2);
    ASSERT_TRUE(SettingsPanel::IsVisible());
    Swipe({{10.f, 500.f}, {300.f, 500.f}});
    Frames(30);
    EXPECT_FALSE(SettingsPanel::IsVisible());
}

TEST_F(TouchControlsTest, TheDesktopControlsHaveNoBackSwipeNorMarginRow) {
    // Replaces the touch type from SetUp. It has to come before StartGame, which builds the UI the
    // test looks at.
    SceneBuilders::CommandLineUiType = EditorUIType::Mouse;
    StartGame(LevelEditorMode::Editor);
    Frames(5);
    // Switched on just for the swipe below. The flag is static, and TearDown clears it.
    engine::Input::simulateMouseWithTouches = true;
    Swipe({{10.f, 500.f}, {300.f, 500.f}});
    EXPECT_FALSE(GestureManager::pointerSwipeOutOfScreen);
    EXPECT_FALSE(log.Contains("on swipe"));
    ASSERT_NE(SettingsPanel::_inst, nullptr);
    EXPECT_FALSE(SettingsPanel::_inst->marginSlider) << "the margin moves touch panels only";
}

TEST_F(TouchControlsTest, EdgeSettersKeepTheOppositeEdge) {
    // The rows are a stretched rectangle with a central pivot, the same with its pivot in the
    // upper left corner, and one tied to the lower right corner. The setters must allow for the
    // pivot in all three.
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot;
    } cases[] = {{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}},
                 {{0.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}},
                 {{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}}};
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    for (const Case& c : cases) {
        auto* rt = engine::ui::RectTransform::Create("Rect", canvas);
        rt->anchorMin = c.anchorMin, rt->anchorMax = c.anchorMax, rt->pivot = c.pivot;
        rt->sizeDelta = {-40.f, -20.f};
        rt->anchoredPosition = {10.f, 5.f};
        // The offsets of the lower left and upper right corners from their anchors. With size
        // (-40, -20), position (10, 5) and pivot (0, 1), lower is (10, 25) and upper is (-30, 5).
        const auto lower = [&] { return rt->anchoredPosition - rt->sizeDelta * rt->pivot; };
        const auto upper = [&] {
            return rt->anchoredPosition + rt->sizeDelta * (glm::vec2(1.f) - rt->pivot);
        };
        const glm::vec2 up = upper();
        // With that pivot the left edge goes from 10 to 30 while the right stays at -30, so both
        // the size and the position have to change.
        ScreenUIMargin::SetLeft(rt, 30.f);
        EXPECT_NEAR(lower().x, 30.f, 1e-4f);
        EXPECT_EQ(upper(), up);
        ScreenUIMargin::SetRight(rt, 12.f);
        // Right and top margins count inward from their anchor, so a margin of 12 is an offset of
        // -12.
        EXPECT_NEAR(upper().x, -12.f, 1e-4f);
        EXPECT_NEAR(lower().x, 30.f, 1e-4f);
        ScreenUIMargin::SetTop(rt, 7.f);
        ScreenUIMargin::SetBottom(rt, 3.f);
        EXPECT_NEAR(upper().y, -7.f, 1e-4f);
        EXPECT_NEAR(lower().y, 3.f, 1e-4f);
    }
}

TEST_F(TouchControlsTest, MarginSliderMovesTheTouchPanelsAndIsKeptInTheSettings) {
    StartTouchGame();
    engine::GameObject* holder = engine::GameObject::Find("Touch Camera Holder");
    ASSERT_NE(holder, nullptr);
    auto* rt = holder->GetComponent<engine::ui::RectTransform>();
    const float scale = engine::ui::Canvas::RootOf(holder)->scaleFactor();
    // Reads the holder's margins as they are now. It captures rt and holder by reference, so it
    // follows them when they are assigned again after the second start.
    auto edges = [&] {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto r = rt->canvasRect();
        const float width = engine::ui::Canvas::RootOf(holder)->size().x;
        return glm::vec2(r.x, width - r.x - r.width) * scale;  // left and right margin, pixels
    };
    // The first frame took the settings' margin.
    const float start = SystemTool::Inst->CurrentSettings.screenMargin;
    EXPECT_NEAR(edges().x, start, 0.01f);
    EXPECT_NEAR(edges().y, start, 0.01f);

    SettingsPanel* settings = SettingsPanel::_inst;
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->marginSlider) << "touch play shows the margin row";
    EXPECT_TRUE(settings->marginSlider->transform()->IsChildOf(settings->view->transform()));
    // No frame runs before the check, so the slider's change must move the panels at once.
    settings->marginSlider->SetValue(120.f);
    EXPECT_NEAR(edges().x, 120.f, 0.01f);
    EXPECT_NEAR(edges().y, 120.f, 0.01f);
    settings->marginSlider->SetValue(900.f);
    EXPECT_NEAR(edges().x, SettingsPanel::kMaxMargin, 0.01f) << "the slider keeps to its range";
    EXPECT_EQ(SystemTool::Inst->CurrentSettings.screenMargin, SettingsPanel::kMaxMargin);

    // Written with the settings, read again by the next scene's margins.
    settings->marginSlider->SetValue(40.f);
    SystemTool::SaveSettings();
    // The value in memory is made to differ from the saved one, so the 40 found after the restart
    // can have come only from the saved settings.
    SystemTool::Inst->CurrentSettings.screenMargin = 5.f;
    StartTouchGame();
    // Starting the game again builds a new scene, so the old holder and its rectangle can't be
    // used any more. edges() then measures the new ones.
    rt = engine::GameObject::Find("Touch Camera Holder")->GetComponent<engine::ui::RectTransform>();
    holder = rt->gameObject();
    EXPECT_NEAR(edges().x, 40.f, 0.01f);
}

}  // namespace TamselPuzzle
