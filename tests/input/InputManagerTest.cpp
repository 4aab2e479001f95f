// The input library: axes and their dead zone, the desktop controller's mapping of the semantic buttons,
// and the pointer override.
#include <stdexcept>
#include <string>

#include "InputFixture.h"
#include "input/BaseInputController.h"
#include "input/InputManager.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using TamselPuzzle::JoystickButtonCode;
using TamselPuzzle::InputControl::BaseInputController;
using TamselPuzzle::InputControl::InputManager;

using InputManagerTest = InputTest;

// Every case starts from reset input and runs one frame, so the axis reflects just the events of
// that case. The last check covers a name that is no axis.
TEST_F(InputManagerTest, AxesReadTheirDevicesThroughTheDeadZone) {
    struct Case {
        std::string name;
        std::function<void()> input;
        std::string axis;
        float expected;
    };
    // The dead zone cuts without rescaling: 0.2 reads as 0, while 0.21 comes through as 0.21 and
    // not as the small remainder above the limit.
    const Case cases[] = {
        {"0.2 is inside the dead zone", [] { PadAxis(GamepadAxis::LeftX, 0.2f); }, "Horizontal", 0.f},
        {"0.21 passes", [] { PadAxis(GamepadAxis::LeftX, 0.21f); }, "Horizontal", 0.21f},
        {"-0.2 is inside", [] { PadAxis(GamepadAxis::LeftY, -0.2f); }, "Vertical", 0.f},
        {"A key", [] { Key(KeyCode::A, true); }, "Horizontal", -1.f},
        {"up arrow", [] { Key(KeyCode::UpArrow, true); }, "Vertical", 1.f},
        {"left stick or right stick, the stronger",
         [] {
             // Strength is compared by magnitude and the winner keeps its sign: 0.6 beats 0.3, so
             // the result is -0.6. A plain maximum would give 0.3.
             PadAxis(GamepadAxis::LeftX, 0.3f);
             PadAxis(GamepadAxis::RightX, -0.6f);
         },
         "Horizontal1", -0.6f},
        {"the left stick when stronger",
         [] {
             PadAxis(GamepadAxis::LeftY, 0.7f);
             PadAxis(GamepadAxis::RightY, 0.6f);
         },
         "Vertical1", 0.7f},
        {"a tie goes to the 4th axis",
         [] {
             // With equal magnitudes the sign tells which stick was read: -0.5 can only come from
             // the right one.
             PadAxis(GamepadAxis::LeftX, 0.5f);
             PadAxis(GamepadAxis::RightX, -0.5f);
         },
         "Horizontal1", -0.5f},
        {"pad right", [] { PadButton(GamepadButton::DPadRight, true); }, "Horizontal2", 1.f},
        {"pad down", [] { PadButton(GamepadButton::DPadDown, true); }, "Vertical2", -1.f},
        {"left trigger", [] { PadAxis(GamepadAxis::TriggerLeft, 0.8f); }, "3th Axis", 0.8f},
        {"right trigger", [] { PadAxis(GamepadAxis::TriggerRight, 0.8f); }, "3th Axis", -0.8f},
        {"mouse motion",
         [] {
             // Motion is scaled by a tenth before the dead zone applies: 30 pixels read as 3.
             MouseTo({30.f, 0.f});
         },
         "Mouse X", 3.f},
        {"mouse motion within the dead zone",
         [] {
             // Two pixels scale to 0.2, which is still inside the dead zone and reads as 0.
             MouseTo({0.f, 2.f});
         },
         "Mouse Y", 0.f},
        {"wheel notch", [] { Wheel(-1.f); }, "Mouse ScrollWheel", -1.f},
    };
    for (const Case& c : cases) {
        // Without the reset, a stick or key held by one case would leak into the next one that
        // reads the same axis.
        engine::Input::Reset();
        c.input();
        Frames(1);
        EXPECT_FLOAT_EQ(InputManager::GetAxis(c.axis), c.expected) << c.name;
    }
    // An unknown name throws instead of reading as 0, so a misspelt axis cannot pass for one at
    // rest.
    EXPECT_THROW(InputManager::GetAxis("Jump"), std::invalid_argument);
}

// Each case presses once, runs a frame and puts all three queries to that same frame. An ordinary
// button answers down and held but not up; the axis-backed ones have no edges and answer all three
// alike.
TEST_F(InputManagerTest, DesktopControllerMapsTheSemanticButtons) {
    struct Case {
        std::string name;
        std::function<void(bool)> input;
        TamselPuzzle::KeyCode code;
        bool down, held, up;  // in the frame of the input
    };
    // Pads are counted from 0 in the events but joysticks from 1 in the codes, so pad 1 answers to
    // JoystickButtonCode(2, 2). LT and RT share one axis and differ by its sign, which is why a
    // pulled left trigger must leave RT false. Menu has a separate source per query: the down
    // query follows Escape, the held query the pad's Back button.
    const Case cases[] = {
        // Buttons 0..7 of the first joystick answer for any joystick.
        {"confirm from the second pad", [](bool d) { PadButton(GamepadButton::A, d, 1); },
         BaseInputController::Confirm, true, true, false},
        {"button 8 is the first joystick's only", [](bool d) { PadButton(GamepadButton::LeftStick, d, 1); },
         TamselPuzzle::KeyCode::Joystick1Button8, false, false, false},
        {"button 8 of the first joystick", [](bool d) { PadButton(GamepadButton::LeftStick, d, 0); },
         TamselPuzzle::KeyCode::Joystick1Button8, true, true, false},
        {"menu is Escape", [](bool d) { Key(KeyCode::Escape, d); }, BaseInputController::Menu, true, false,
         false},
        {"menu is not the pad's button 6 when pressed", [](bool d) { PadButton(GamepadButton::Back, d); },
         BaseInputController::Menu, false, true, false},
        // Axis-backed buttons answer the held state in all three queries.
        {"LT", [](bool d) { PadAxis(GamepadAxis::TriggerLeft, d ? 1.f : 0.f); }, BaseInputController::LT,
         true, true, true},
        {"RT", [](bool d) { PadAxis(GamepadAxis::TriggerRight, d ? 1.f : 0.f); }, BaseInputController::RT,
         true, true, true},
        {"LT is not RT", [](bool d) { PadAxis(GamepadAxis::TriggerLeft, d ? 1.f : 0.f); },
         BaseInputController::RT, false, false, false},
        {"Up", [](bool d) { PadButton(GamepadButton::DPadUp, d); }, BaseInputController::Up, true, true,
         true},
        {"Left", [](bool d) { PadButton(GamepadButton::DPadLeft, d); }, BaseInputController::Left, true, true,
         true},
        {"keys pass unchanged", [](bool d) { Key(KeyCode::J, d); }, TamselPuzzle::KeyCode::J, true, true,
         false},
        {"joystick 2 by number", [](bool d) { PadButton(GamepadButton::X, d, 1); }, JoystickButtonCode(2, 2),
         true, true, false},
    };
    for (const Case& c : cases) {
        // GetKeyDown needs a fresh press, so whatever the previous case still holds is dropped
        // first.
        engine::Input::Reset();
        c.input(true);
        Frames(1);
        EXPECT_EQ(InputManager::GetKeyDown(c.code), c.down) << c.name << " down";
        EXPECT_EQ(InputManager::GetKey(c.code), c.held) << c.name << " held";
        EXPECT_EQ(InputManager::GetKeyUp(c.code), c.up) << c.name << " up";
    }
    // The right shoulder alone must answer the up query and leave the down query false, which
    // shows that the two are not mixed up.
    engine::Input::Reset();
    PadButton(GamepadButton::RightShoulder, true);
    Frames(1);
    EXPECT_TRUE(InputManager::IsUpTriggerDown());
    EXPECT_FALSE(InputManager::IsDownTriggerDown());
}

TEST_F(InputManagerTest, PointerComesFromTheOverrideUnderButtonControl) {
    MouseTo({10.f, 20.f});
    Frames(1);
    // Stored while button control is off, so it has no effect yet and the real pointer is still
    // returned. Setting the flag then switches the source at once, without another frame.
    InputManager::SetVirtualMousePostion(300.f, 400.f);
    EXPECT_EQ(InputManager::mousePosition(), glm::vec3(10.f, 20.f, 0.f));
    TamselPuzzle::ControlManager::UsingButtonControl = true;
    EXPECT_EQ(InputManager::mousePosition(), glm::vec3(300.f, 400.f, 0.f));
    EXPECT_EQ(events->pointerPosition(), glm::vec2(300.f, 400.f)) << "the UI reads the same pointer";
    EXPECT_TRUE(InputManager::mousePresent());

    // A new override starts at the screen centre, whole pixels rounded down.
    engine::Screen::width = 1279;
    // Odd sizes make the rounding visible: 1279 / 2 = 639.5 gives 639 and 721 / 2 = 360.5 gives
    // 360.
    engine::Screen::height = 721;
    // This object also carries the fixture's event system and control manager, so none of the
    // three pointers may be used from here on. A frame runs before the successors are created.
    engine::GameObject::Destroy(cursor->gameObject());
    Frames(1);
    auto* es = engine::GameObject::Create("Event System 2")->AddComponent<engine::EventSystem>();
    auto* next = es->gameObject()->AddComponent<TamselPuzzle::InputControl::BaseInputMouseModle>();
    EXPECT_EQ(next->mousePosition(), glm::vec2(639.f, 360.f));
    // Adding the component to the event system's object is enough to install it as the override;
    // nothing here assigns it.
    EXPECT_EQ(es->inputOverride(), next);
}
