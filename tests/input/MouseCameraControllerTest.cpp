// The desktop camera steps: wheel dolly and its clamp, the right-drag test, orbit and tilt.
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "engine/ui/Views.h"

using TamselPuzzle::EditorCore;
using TamselPuzzle::EditorState;
using TamselPuzzle::MouseCameraController;
using TamselPuzzle::ToolCatalog;

class MouseCameraTest : public CameraTest {
  protected:
    // The editor state is static, so it is set to known values once the component exists: Select
    // with no tool, where zooming is allowed.
    void SetUp() override {
        CameraTest::SetUp();
        engine::GameObject::Create("Editor")->AddComponent<EditorCore>();
        EditorCore::State = EditorState::Select;
        EditorCore::CurrToolCatalog = ToolCatalog::None;
    }
    // Puts the static state and the views back before the engine goes down, so that no later test
    // inherits them.
    void TearDown() override {
        EditorCore::State = EditorState::Select;
        EditorCore::CurrToolCatalog = ToolCatalog::None;
        engine::Views::Reset();
        CameraTest::TearDown();
    }
    // The frame delivers the wheel event, then the step is called by hand. It only starts the
    // glide; the caller runs the time needed to finish it.
    void Notch(float w) {
        Wheel(w);
        Frames(1);
        MouseCameraController::FSM_UpdateMouseWheel();
    }
};

TEST_F(MouseCameraTest, WheelDollyStepsTenUnitsWithinTheZoomRange) {
    struct Case {
        std::string name;
        float start;
        std::vector<float> notches;
        float expected;
    };
    // Distances are negative, so out means a lower number. From -155 a step out would reach -165
    // and stops at -160; from -25 a step in would reach -15 and stops at -20. Three notches in one
    // event still move ten units, from -50 to -40.
    const Case cases[] = {
        {"out to the far limit", -155.f, {-1.f}, -160.f},
        {"and no further", -155.f, {-1.f, -1.f}, -160.f},
        {"in to the near limit", -25.f, {1.f}, -20.f},
        {"only the sign counts", -50.f, {3.f}, -40.f},
    };
    for (const Case& c : cases) {
        rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, c.start});
        for (float n : c.notches) {
            Notch(n);
            // Lets the glide end before the next notch, which would otherwise start from a point
            // on the way.
            Run(0.3f);
        }
        EXPECT_NEAR(Dolly(), c.expected, 1e-4f) << c.name;
    }

    // A quick second notch steps on from where the first had got to.
    rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, -50.f});
    Notch(-1.f);
    Frames(5);
    // Queued by hand instead of through Notch, so that the distance can be read after the frame
    // but before the second step starts. Were it -54 by then, the target would be -64, not -70.
    Wheel(-1.f);
    Frames(1);
    const float midway = Dolly();
    ASSERT_LT(midway, -50.f);
    ASSERT_GT(midway, -60.f);
    MouseCameraController::FSM_UpdateMouseWheel();
    Run(0.3f);
    EXPECT_NEAR(Dolly(), midway - 10.f, 1e-3f);

    // The clamp also clears the sideways offset: x and y of 1 and 2 come back as 0, in the same
    // call and without a frame.
    rig->cameraDistanceObject->SetLocalPosition({1.f, 2.f, -200.f});
    CameraControler::ClampZoom();
    EXPECT_EQ(rig->cameraDistanceObject->localPosition(), glm::vec3(0.f, 0.f, -160.f));
}

TEST_F(MouseCameraTest, WheelDollyOnlyWhereZoomIsAllowedAndNotOverTheUi) {
    // Registered first, so that the loop can show and hide it by name.
    engine::Views::Register("General", "ScreenCapture");
    struct Case {
        std::string name;
        EditorState state;
        ToolCatalog catalog;
        bool overUi, capturing;
        bool zooms;
    };
    // In the Tool state the catalog decides: the block tool allows zooming, the train tool does
    // not. Being over the UI blocks it, unless the capture view is showing.
    const Case cases[] = {
        {"select", EditorState::Select, ToolCatalog::None, false, false, true},
        {"context", EditorState::Context, ToolCatalog::None, false, false, true},
        {"block tool", EditorState::Tool, ToolCatalog::Block, false, false, true},
        {"train tool", EditorState::Tool, ToolCatalog::Train, false, false, false},
        {"track drawing", EditorState::Track, ToolCatalog::None, false, false, false},
        {"over the UI", EditorState::Select, ToolCatalog::None, true, false, false},
        {"over the UI while capturing", EditorState::Select, ToolCatalog::None, true, true, true},
    };
    for (const Case& c : cases) {
        EditorCore::State = c.state;
        EditorCore::CurrToolCatalog = c.catalog;
        TamselPuzzle::MouseUX::IsOnUI = c.overUi;
        if (c.capturing) engine::Views::Show("General", "ScreenCapture", true);
        rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, -50.f});
        Notch(1.f);
        Run(0.3f);
        EXPECT_NEAR(Dolly(), c.zooms ? -40.f : -50.f, 1e-4f) << c.name;
        // Runs after every case, shown or not, so that the next one starts without the capture
        // view.
        engine::Views::Hide("General", "ScreenCapture", true);
    }
}

TEST_F(MouseCameraTest, RightDragTurnsOnlyAfterMovingAndTiltStaysInItsRange) {
    MouseTo({640.f, 360.f});
    Frames(1);
    // A right click without movement never reads as a drag.
    MouseButton(1, true);
    Frames(1);
    EXPECT_FALSE(MouseCameraController::IsMouseRightDown());
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_FALSE(MouseCameraController::IsMouseRightDown());
    }
    MouseTo({644.f, 363.f});  // 5 px: not beyond the distance
    Frames(1);
    EXPECT_FALSE(MouseCameraController::IsMouseRightDown());
    // The distance counts from where the button went down: this point is 6 px from (640, 360) but
    // under 4 px from the previous one.
    MouseTo({646.f, 360.f});
    Frames(1);
    EXPECT_TRUE(MouseCameraController::IsMouseRightDown());
    MouseButton(1, false);
    Frames(1);
    EXPECT_TRUE(MouseCameraController::IsMouseRightUp());
    EXPECT_FALSE(MouseCameraController::IsMouseRightDown());

    struct Case {
        std::string name;
        float startPitch;
        glm::vec2 from, to;
        float yaw, pitch;
    };
    // A full screen height or width is worth 100 degrees. Half the height upwards takes 50 off the
    // pitch: 70 becomes 20, while 30 would become -20 and stops at 10. The full height downwards
    // adds 100 to 60 and stops at 90.
    const Case cases[] = {
        {"middle to top: 50 degrees lower", 70.f, {640.f, 360.f}, {640.f, 720.f}, 0.f, 20.f},
        {"never below the minimum", 30.f, {640.f, 360.f}, {640.f, 720.f}, 0.f, 10.f},
        {"never above the maximum", 60.f, {640.f, 720.f}, {640.f, 0.f}, 0.f, 90.f},
        {"half the width: 50 degrees of orbit", 30.f, {0.f, 360.f}, {640.f, 360.f}, 50.f, 30.f},
    };
    for (const Case& c : cases) {
        // Clears the orbit left by the previous case. The pitch is set afterwards, or the reset
        // would overwrite it.
        CameraControler::ResetCamera();
        rig->cameraTiltObject->SetLocalEulerAngles({c.startPitch, 0.f, 0.f});
        MouseTo(c.from);
        // The pointer has to be at the start point before the press is handled, since the turn is
        // measured from there.
        Frames(1);
        MouseCameraController::FSM_OnRightDown();
        EXPECT_TRUE(MouseCameraController::IsRotating);
        MouseTo(c.to);
        Frames(1);
        MouseCameraController::FSM_OnRotating();
        MouseCameraController::FSM_OnRightUp();
        EXPECT_FALSE(MouseCameraController::IsRotating);
        EXPECT_NEAR(rig->cameraOrbitObject->localEulerAngles().y, c.yaw, 1e-2f) << c.name;
        EXPECT_NEAR(rig->cameraTiltObject->localEulerAngles().x, c.pitch, 1e-2f) << c.name;
    }
}
