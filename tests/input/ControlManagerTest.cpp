// The button layer: semantic buttons in both modes, the wheel, the panel keys, the virtual cursor and its
// clicks, and the pointer-over-UI test.
#include <functional>
#include <string>

#include "InputFixture.h"
#include "input/InputManager.h"

using TamselPuzzle::ControlManager;
using TamselPuzzle::KeyCode;

namespace {

// Checks that the same semantic queries, such as accept, cancel, wheel and pointer position, are
// answered by the mouse in one mode and by keys or pads in the other. Tests queue raw input, run a
// frame, then ask ControlManager's static queries. The mode lives in the static
// UsingButtonControl; it can be forced through the control component, is switched on by a
// direction key and ends when the mouse really moves. Because it stays on until then, the order of
// cases and the resets between them matter. A table of rows ties each semantic button to its three
// physical sources.
struct ButtonRow {
    std::string name;
    std::function<bool()> down, held, up;  // held may be empty
    int mouseButton;
    KeyCode key;
    engine::GamepadButton padButton;
};

const std::vector<ButtonRow>& ButtonRows() {
    static const std::vector<ButtonRow> rows = {
        {"accept", ControlManager::IsButtonDown_Accept, ControlManager::IsButtonPress_Accept,
         ControlManager::IsButtonUp_Accept, 0, KeyCode::J, engine::GamepadButton::A},
        {"cancel", ControlManager::IsButtonDown_Cancel, ControlManager::IsButtonPress_Cancel,
         ControlManager::IsButtonUp_Cancel, 1, KeyCode::K, engine::GamepadButton::B},
        {"pan", ControlManager::IsPanButtonDown, nullptr, ControlManager::IsPanButtonUp, 2, KeyCode::L,
         engine::GamepadButton::Y},
    };
    return rows;
}

}  // namespace

class ControlManagerTest : public InputTest {
  protected:
    // Press in one frame, hold through the next, release in the third; each frame checks all three queries.
    void ExpectPressCycle(const ButtonRow& row, const std::function<void(bool)>& press, bool expected,
                          const std::string& what) {
        // Queued only; the frame that follows makes it visible to the queries.
        press(true);
        Frames(1);
        EXPECT_EQ(row.down(), expected) << row.name << " down, " << what;
        if (row.held) {
            EXPECT_EQ(row.held(), expected) << row.name << " held, " << what;
        }
        Frames(1);
        // The button is still held, but down is true only in the frame of the press.
        EXPECT_FALSE(row.down()) << row.name << " down on the second frame, " << what;
        if (row.held) {
            EXPECT_EQ(row.held(), expected) << row.name << " still held, " << what;
        }
        // Sent even when the source is expected to be ignored, so that nothing stays pressed for
        // the next cycle.
        press(false);
        Frames(1);
        EXPECT_EQ(row.up(), expected) << row.name << " up, " << what;
        if (row.held) {
            // Not compared with expected: after the release, held is false in either mode.
            EXPECT_FALSE(row.held()) << row.name << " after release, " << what;
        }
    }
};

TEST_F(ControlManagerTest, SemanticButtonsFollowTheMouseOrTheButtonsByMode) {
    for (const ButtonRow& row : ButtonRows()) {
        auto mouse = [&](bool d) { MouseButton(row.mouseButton, d); };
        auto key = [&](bool d) { Key(row.key, d); };
        // Button n of any joystick, here the second pad.
        auto pad = [&](bool d) { PadButton(row.padButton, d, 1); };

        // The frame after this lets the manager take up the setting before the mode is asserted.
        control->ForceUseButtonControl = false;
        Frames(1);
        ASSERT_FALSE(ControlManager::UsingButtonControl);
        ExpectPressCycle(row, mouse, true, "mouse mode, mouse");
        ExpectPressCycle(row, key, false, "mouse mode, key");
        // Neither these keys nor these pad buttons switch to button control by themselves, so the
        // mode stays the same through all three cycles.
        ExpectPressCycle(row, pad, false, "mouse mode, pad");

        control->ForceUseButtonControl = true;
        Frames(1);
        ASSERT_TRUE(ControlManager::UsingButtonControl);
        ExpectPressCycle(row, mouse, false, "button mode, mouse");
        ExpectPressCycle(row, key, true, "button mode, key");
        ExpectPressCycle(row, pad, true, "button mode, pad");
        control->ForceUseButtonControl = false;
        // Dropping the force flag is not enough, because button control lasts until the mouse
        // moves. Left on, it would fail the mouse mode assertion of the next row.
        ControlManager::UsingButtonControl = false;
    }
}

TEST_F(ControlManagerTest, WheelUnderButtonControlIsOneStepPerPressAndTheMouseWheelOtherwise) {
    struct Case {
        std::string name;
        bool buttons;
        std::function<void()> input;
        // A held key gives its step once, so the second value is 0 although no case releases its
        // key.
        float first, second;  // the frame of the input, the frame after
    };
    const Case cases[] = {
        {"U", true, [] { Key(KeyCode::U, true); }, 0.1f, 0.f},
        {"I", true, [] { Key(KeyCode::I, true); }, -0.1f, 0.f},
        {"U wins over I", true,
         [] {
             // Both arrive in the same frame, and the answer is 0.1, not the sum of 0.
             Key(KeyCode::U, true);
             Key(KeyCode::I, true);
         },
         0.1f, 0.f},
        {"left shoulder", true, [] { PadButton(engine::GamepadButton::LeftShoulder, true); }, 0.1f, 0.f},
        {"right shoulder", true, [] { PadButton(engine::GamepadButton::RightShoulder, true); }, -0.1f, 0.f},
        {"mouse wheel ignored", true, [] { Wheel(1.f); }, 0.f, 0.f},
        {"notch away", false, [] { Wheel(1.f); }, 1.f, 0.f},
        {"notch towards", false, [] { Wheel(-1.f); }, -1.f, 0.f},
        {"within the dead zone", false, [] { Wheel(0.2f); }, 0.f, 0.f},
        {"U ignored", false, [] { Key(KeyCode::U, true); }, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        // The cases press keys and buttons without releasing them; the reset keeps them from
        // leaking into the next case.
        engine::Input::Reset();
        control->ForceUseButtonControl = c.buttons;
        // Set directly as well, so that the mode already holds when the input arrives. With false,
        // this also ends button control left over from the case before.
        ControlManager::UsingButtonControl = c.buttons;
        c.input();
        Frames(1);
        EXPECT_FLOAT_EQ(ControlManager::GetWheel(), c.first) << c.name;
        Frames(1);
        EXPECT_FLOAT_EQ(ControlManager::GetWheel(), c.second) << c.name << ", held";
    }
}

TEST_F(ControlManagerTest, PanelKeysAnswerInBothModes) {
    using Query = bool (*)();
    struct Case {
        std::string name;
        std::function<void()> press;
        Query query;
        bool expected;
    };
    const Case cases[] = {
        {"escape closes", [] { Key(KeyCode::Escape, true); }, ControlManager::IsButtonDown_ClosePanel, true},
        {"plus closes", [] { Key(KeyCode::Plus, true); }, ControlManager::IsButtonDown_ClosePanel, true},
        // On the desktop the menu code stands for Escape; the pad's own button does not close.
        {"pad menu button", [] { PadButton(engine::GamepadButton::Back, true); },
         ControlManager::IsButtonDown_ClosePanel, false},
        {"return submits", [] { Key(KeyCode::Return, true); }, ControlManager::IsButtonDown_SubmitInput,
         true},
        {"keypad enter submits", [] { Key(KeyCode::KeypadEnter, true); },
         ControlManager::IsButtonDown_SubmitInput, true},
        {"tab next line", [] { Key(KeyCode::Tab, true); }, ControlManager::IsButtonDown_NextInputLine, true},
        {"space plays", [] { Key(KeyCode::Space, true); }, ControlManager::IsButtonDown_Play, true},
        {"J does not play", [] { Key(KeyCode::J, true); }, ControlManager::IsButtonDown_Play, false},
    };
    // The mouse pass has to come first: clearing the force flag does not end button control once
    // it is on.
    for (bool buttons : {false, true}) {
        for (const Case& c : cases) {
            // Drops the key the last case left held. A key still down would give no new press.
            engine::Input::Reset();
            control->ForceUseButtonControl = buttons;
            c.press();
            Frames(1);
            EXPECT_EQ(c.query(), c.expected) << c.name << (buttons ? " (buttons)" : " (mouse)");
            Frames(1);
            EXPECT_FALSE(c.query()) << c.name << " only in the frame of the press";
        }
    }
}

TEST_F(ControlManagerTest, DirectionsMoveTheVirtualCursorAtItsSpeedWithinTheScreen) {
    const glm::vec2 centre{640.f, 360.f};
    ASSERT_EQ(Cursor(), centre);
    // About 8.53 pixels per frame. The edge cases run for 300 frames, enough for 2560 pixels,
    // while the right edge is 640 away and the bottom 360, so the cursor must stop at the border.
    const float step30 = 30 * kFrame * ControlManager::CursorSpeed;  // 256 px
    struct Case {
        std::string name;
        std::function<void(bool)> hold;
        int frames;
        glm::vec2 expected;
    };
    // W raises y, so y grows upwards and the bottom edge is 0. The stick pushed halfway moves the
    // cursor as far as a held key does: it sets a direction, not a speed.
    const Case cases[] = {
        {"D", [](bool d) { Key(KeyCode::D, d); }, 30, centre + glm::vec2(step30, 0.f)},
        {"A", [](bool d) { Key(KeyCode::A, d); }, 30, centre - glm::vec2(step30, 0.f)},
        {"W", [](bool d) { Key(KeyCode::W, d); }, 30, centre + glm::vec2(0.f, step30)},
        {"W and S",
         [](bool d) {
             // Opposite directions held together cancel out, so the cursor stays at the centre.
             Key(KeyCode::W, d);
             Key(KeyCode::S, d);
         },
         30, centre},
        {"stick down", [](bool d) { PadAxis(engine::GamepadAxis::LeftY, d ? -0.5f : 0.f); }, 30,
         centre - glm::vec2(0.f, step30)},
        {"D to the right edge", [](bool d) { Key(KeyCode::D, d); }, 300, {1280.f, 360.f}},
        {"S to the bottom edge", [](bool d) { Key(KeyCode::S, d); }, 300, {640.f, 0.f}},
    };
    for (const Case& c : cases) {
        // Each case starts from the centre; otherwise the expected positions would depend on the
        // case before.
        cursor->SetMousePostion(centre.x, centre.y);
        c.hold(true);
        Frames(c.frames);
        c.hold(false);
        // The release takes effect in this frame before the cursor moves, so the distance is that
        // of the held frames alone.
        Frames(1);
        EXPECT_TRUE(ControlManager::UsingButtonControl) << c.name;
        EXPECT_NEAR(Cursor().x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(Cursor().y, c.expected.y, 1e-3f) << c.name;
        EXPECT_EQ(glm::vec2(ControlManager::GetPointerPos()), Cursor()) << c.name;
    }
}

TEST_F(ControlManagerTest, MouseMotionEndsButtonControlAndTheCursorRestartsWhereTheMouseIs) {
    // Gives the mouse a known position first, so that the later move of one pixel is measured from
    // here.
    MouseTo({100.f, 100.f});
    Frames(1);
    Key(KeyCode::D, true);
    Frames(1);
    Key(KeyCode::D, false);
    Frames(1);
    // The key is already up: letting go of the direction does not hand control back to the mouse.
    ASSERT_TRUE(ControlManager::UsingButtonControl);

    // One pixel is inside the dead zone of the mouse axes: still button control.
    MouseTo({101.f, 100.f});
    Frames(1);
    EXPECT_TRUE(ControlManager::UsingButtonControl);
    // With the mouse still and no direction, nothing changes.
    Frames(5);
    EXPECT_TRUE(ControlManager::UsingButtonControl);

    MouseTo({900.f, 500.f});
    Frames(1);
    // A move well past the dead zone ends button control in the same frame, and the pointer is at
    // once the real mouse position.
    EXPECT_FALSE(ControlManager::UsingButtonControl);
    EXPECT_EQ(glm::vec2(ControlManager::GetPointerPos()), glm::vec2(900.f, 500.f));

    Key(KeyCode::D, true);
    Frames(1);
    EXPECT_TRUE(ControlManager::UsingButtonControl);
    // The cursor picks up the mouse's place and takes its first step in the same frame, to about
    // 908.5. Had it kept its old place, it would be near x 100.
    EXPECT_NEAR(ControlManager::GetPointerX(), 900.f + kFrame * ControlManager::CursorSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(ControlManager::GetPointerY(), 500.f);
}

TEST_F(ControlManagerTest, AcceptUnderButtonControlClicksTheTopmostElementUnderTheCursor) {
    auto* panel = engine::GameObject::Create("Panel");
    auto* panelClicks = panel->AddComponent<ClickCounter>();
    auto* label = engine::GameObject::Create("Label", panel->transform());  // no handler of its own
    auto* overlay = engine::GameObject::Create("Overlay");
    auto* overlayClicks = overlay->AddComponent<ClickCounter>();
    // Each rectangle is x, y, width and height, followed by its order, where the higher one is on
    // top. The label covers x from 100 to 300 and the overlay from 250 to 450, so x 275 lies in
    // both and goes to the overlay. The panel itself is not listed and can only be reached through
    // its label.
    ui->items = {{label, {100.f, 100.f, 200.f, 100.f}, 1.f}, {overlay, {250.f, 100.f, 200.f, 100.f}, 2.f}};
    control->ForceUseButtonControl = true;

    struct Case {
        std::string name;
        glm::vec2 at;
        std::function<void(bool)> press;
        // Clicks expected on each of the two counters.
        int panel, overlay;
    };
    const Case cases[] = {
        {"J on the label reaches its parent", {150.f, 150.f}, [](bool d) { Key(KeyCode::J, d); }, 1, 0},
        {"pad A", {150.f, 150.f}, [](bool d) { PadButton(engine::GamepadButton::A, d); }, 1, 0},
        {"overlap: the top one", {275.f, 150.f}, [](bool d) { Key(KeyCode::J, d); }, 0, 1},
        {"outside every element", {700.f, 150.f}, [](bool d) { Key(KeyCode::J, d); }, 0, 0},
        {"the mouse button is not accept here", {150.f, 150.f}, [](bool d) { MouseButton(0, d); }, 0, 0},
    };
    for (const Case& c : cases) {
        panelClicks->clicks = overlayClicks->clicks = 0;
        TamselPuzzle::InputControl::InputManager::SetVirtualMousePostion(c.at.x, c.at.y);
        c.press(true);
        // Holding for several frames must still count as one click, not one per frame.
        Frames(3);
        c.press(false);
        Frames(1);
        EXPECT_EQ(panelClicks->clicks, c.panel) << c.name;
        EXPECT_EQ(overlayClicks->clicks, c.overlay) << c.name;
    }
}

TEST_F(ControlManagerTest, PointerOverUiFollowsTheMouseOrTheVirtualCursor) {
    ui->items = {{engine::GameObject::Create("Button"), {0.f, 0.f, 100.f, 100.f}, 0.f}};
    MouseTo({50.f, 50.f});
    Frames(1);
    EXPECT_TRUE(ControlManager::IsPointerOverGameObject());
    MouseTo({500.f, 50.f});
    Frames(1);
    EXPECT_FALSE(ControlManager::IsPointerOverGameObject());

    // Under button control the virtual cursor is the pointer, wherever the mouse is.
    control->ForceUseButtonControl = true;
    // The mouse still rests at 500, 50, outside the button, so a true answer can only come from
    // the virtual cursor.
    cursor->SetMousePostion(20.f, 20.f);
    Frames(1);
    EXPECT_TRUE(ControlManager::IsPointerOverGameObject());
    cursor->SetMousePostion(200.f, 20.f);
    Frames(1);
    EXPECT_FALSE(ControlManager::IsPointerOverGameObject());

    // The finger ids are 7 and 8, but the queries below ask for 0 and 1: they take the position in
    // the list of touches, not the id. The first finger lies on the button, the second beside it.
    engine::Input::Queue(engine::InputEvent::Touch(7, engine::TouchPhase::Began, {10.f, 10.f}));
    engine::Input::Queue(engine::InputEvent::Touch(8, engine::TouchPhase::Began, {600.f, 10.f}));
    Frames(1);
    EXPECT_TRUE(ControlManager::IsTouchOverGameObject(0));
    EXPECT_FALSE(ControlManager::IsTouchOverGameObject(1));
    EXPECT_FALSE(ControlManager::IsTouchOverGameObject(5)) << "no such finger";
}
