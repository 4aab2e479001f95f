// Button layer: mouse or button control, the virtual cursor and its UI clicks.
#include "input/ControlManager.h"

#include <algorithm>

#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "input/BaseInputMouseModle.h"
#include "input/InputManager.h"

namespace TamselPuzzle {

using InputControl::InputManager;

// Decides in each update whether the mouse or the buttons are in charge, moves the virtual cursor
// and answers button queries for the chosen device. Update writes UsingButtonControl, which the
// accept, cancel, pan and wheel queries and the UI input override read; a query made earlier in
// the frame still answers for the previous mode. The cursor's position is kept in
// BaseInputMouseModle, not here. The panel, submit, tab and play keys work in both modes.
void ControlManager::Awake() {
    _inst = this;
}

// No pointer outlives its scene.
void ControlManager::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void ControlManager::Update() {
    // The axes count by sign alone, so a slightly tilted stick moves the cursor as fast as a fully
    // tilted one.
    const bool up = InputManager::GetKey(ButtonUp) || InputManager::GetAxis("Vertical") > 0.f;
    const bool down = InputManager::GetKey(ButtonDown) || InputManager::GetAxis("Vertical") < 0.f;
    const bool left = InputManager::GetKey(ButtonLeft) || InputManager::GetAxis("Horizontal") < 0.f;
    const bool right = InputManager::GetKey(ButtonRight) || InputManager::GetAxis("Horizontal") > 0.f;
    auto* cursor = InputControl::BaseInputMouseModle::Inst();

    if (ForceUseButtonControl) {
        UsingButtonControl = true;
    } else {
        if (InputManager::GetAxis("Mouse X") != 0.f || InputManager::GetAxis("Mouse Y") != 0.f) {
            UsingButtonControl = false;
            // A later switch starts where the mouse is.
            if (cursor)
                cursor->SetMousePostion(engine::Input::mousePosition.x, engine::Input::mousePosition.y);
        }
        // Tested after the mouse, so button control wins when both are used in the same frame.
        if (up || down || left || right) UsingButtonControl = true;
        // The cursor movement and the click below belong to button control; with the mouse the
        // virtual cursor stays where it was put.
        if (!UsingButtonControl) return;
    }

    // Without an override object nothing stores the moved position, so each frame starts again
    // from the mouse.
    glm::vec2 pos = cursor ? glm::vec2(cursor->_cursor_x, cursor->_cursor_y) : engine::Input::mousePosition;
    // Real time: the run's speed must not speed up the cursor.
    const float step = engine::Time::unscaledDeltaTime * CursorSpeed;
    // At 60 frames a second a step is 512 / 60, about 8.5 pixels. Opposite directions cancel out,
    // and a diagonal moves a full step on both axes.
    if (down) pos.y -= step;
    if (up) pos.y += step;
    if (left) pos.x -= step;
    if (right) pos.x += step;
    pos.x = std::clamp(pos.x, 0.f, static_cast<float>(engine::Screen::width));
    pos.y = std::clamp(pos.y, 0.f, static_cast<float>(engine::Screen::height));
    if (cursor) cursor->SetMousePostion(pos.x, pos.y);

    auto* es = engine::EventSystem::current();
    if (!es) return;
    // Cast after the move, so that the click lands on what the cursor covers now. Only the first
    // hit receives it.
    const auto hits = es->RaycastAll(pos);
    if (!hits.empty() && IsButtonDown_Accept())
        engine::EventSystem::ExecutePointerClick(hits.front().gameObject);
}

bool ControlManager::_down(KeyCode key, int joystickButton) {
    return InputManager::GetKeyDown(key) || InputManager::GetKeyDown(JoystickButtonCode(0, joystickButton));
}
// Either release counts alone, even while the other input is still held.
bool ControlManager::_up(KeyCode key, int joystickButton) {
    return InputManager::GetKeyUp(key) || InputManager::GetKeyUp(JoystickButtonCode(0, joystickButton));
}
bool ControlManager::_held(KeyCode key, int joystickButton) {
    return InputManager::GetKey(key) || InputManager::GetKey(JoystickButtonCode(0, joystickButton));
}

// The mode picks a single source here and in the queries below: a mouse click is ignored under
// button control, and the key and joystick button are ignored with the mouse.
bool ControlManager::IsButtonPress_Accept() {
    return UsingButtonControl ? _held(ButtonAccept, 0) : InputManager::GetMouseButton(0);
}
bool ControlManager::IsButtonDown_Accept() {
    return UsingButtonControl ? _down(ButtonAccept, 0) : InputManager::GetMouseButtonDown(0);
}
bool ControlManager::IsButtonUp_Accept() {
    return UsingButtonControl ? _up(ButtonAccept, 0) : InputManager::GetMouseButtonUp(0);
}
bool ControlManager::IsButtonPress_Cancel() {
    return UsingButtonControl ? _held(ButtonCancel, 1) : InputManager::GetMouseButton(1);
}
bool ControlManager::IsButtonDown_Cancel() {
    return UsingButtonControl ? _down(ButtonCancel, 1) : InputManager::GetMouseButtonDown(1);
}
bool ControlManager::IsButtonUp_Cancel() {
    return UsingButtonControl ? _up(ButtonCancel, 1) : InputManager::GetMouseButtonUp(1);
}
bool ControlManager::IsPanButtonDown() {
    return UsingButtonControl ? _down(ButtonPan, 3) : InputManager::GetMouseButtonDown(2);
}
bool ControlManager::IsPanButtonUp() {
    return UsingButtonControl ? _up(ButtonPan, 3) : InputManager::GetMouseButtonUp(2);
}

float ControlManager::GetWheel() {
    if (!UsingButtonControl) return InputManager::GetAxis("Mouse ScrollWheel");
    // Reacts to the press and not to holding, so one press is one step. Wheel up wins if both go
    // down in the same frame.
    if (_down(ButtonWheelUp, 4)) return ButtonWheelSpeed;
    if (_down(ButtonWheelDown, 5)) return -ButtonWheelSpeed;
    return 0.f;
}

bool ControlManager::IsButtonDown_ClosePanel() {
    return InputManager::GetKeyDown(KeyCode::Escape) || InputManager::GetKeyDown(KeyCode::Menu) ||
           InputManager::GetKeyDown(KeyCode::Plus);
}
bool ControlManager::IsButtonDown_SubmitInput() {
    return InputManager::GetKeyDown(KeyCode::Return) || InputManager::GetKeyDown(KeyCode::KeypadEnter);
}
bool ControlManager::IsButtonDown_NextInputLine() {
    return InputManager::GetKeyDown(KeyCode::Tab);
}
bool ControlManager::IsButtonDown_Play() {
    return InputManager::GetKeyDown(KeyCode::Space);
}

float ControlManager::GetPointerX() {
    return InputManager::mousePosition().x;
}
float ControlManager::GetPointerY() {
    return InputManager::mousePosition().y;
}
glm::vec3 ControlManager::GetPointerPos() {
    return InputManager::mousePosition();
}

// With no event system there is no UI to be over, so the answer is false.
bool ControlManager::IsPointerOverGameObject() {
    auto* es = engine::EventSystem::current();
    return es && es->IsPointerOverGameObject();
}
bool ControlManager::IsTouchOverGameObject(int fingerId) {
    auto* es = engine::EventSystem::current();
    return es && es->IsPointerOverGameObject(fingerId);
}

bool ControlManager::GetKeyDown(KeyCode key) {
    return InputManager::GetKeyDown(key);
}

void ControlManager::PressKeyNextFrame(KeyCode key) {
    // Both bounds are excluded, and a code outside them, such as None, is dropped silently.
    if (key > KeyCode::None && key < KeyCode::KeyboardEnd) {
        // The cast relies on both enums using the same numbers for keyboard keys.
        const auto k = static_cast<engine::KeyCode>(static_cast<int>(key));
        // The press must be queued before the release to make a tap.
        engine::Input::Queue(engine::InputEvent::Key(k, true));
        engine::Input::Queue(engine::InputEvent::Key(k, false));
    }
}

}  // namespace TamselPuzzle
