// Desktop mapping of the semantic buttons and logical axes.
#include "input/PcInputController.h"

#include <cmath>

#include "input/DeviceInput.h"

namespace TamselPuzzle::InputControl {

namespace {
// Of two physical axes, the one pushed further (the second on a tie).
float Stronger(const char* first, const char* second) {
    // Magnitudes decide but the signed value is returned: -0.8 against 0.3 gives -0.8, and 0.5
    // against -0.5 gives -0.5 because the comparison is strict.
    const float a = DeviceInput::GetAxisRaw(first);
    const float b = DeviceInput::GetAxisRaw(second);
    return std::fabs(a) > std::fabs(b) ? DeviceInput::GetAxisRaw(first) : DeviceInput::GetAxisRaw(second);
}
}  // namespace

// The int carries three answers: 1 for pushed, 0 for an axis-backed button at rest, and -1 for a
// code with no axis here, which _query takes as the sign to go on to the real keys. LT and RT read
// opposite signs of one axis, so a single reading can hold down at most one of them.
int PcInputController::_axisButton(KeyCode keyCode) {
    if (keyCode == LT) return GetAxis("3th Axis") > 0.f;
    if (keyCode == RT) return GetAxis("3th Axis") < 0.f;
    if (keyCode == Down) return GetAxis("Vertical2") < 0.f;
    if (keyCode == Up) return GetAxis("Vertical2") > 0.f;
    if (keyCode == Right) return GetAxis("Horizontal2") > 0.f;
    if (keyCode == Left) return GetAxis("Horizontal2") < 0.f;
    return -1;
}

bool PcInputController::_query(KeyCode keyCode, Query query) {
    // The pad's triggers and directions are axes: no edges, all three queries answer "held".
    if (const int held = _axisButton(keyCode); held >= 0) return held == 1;
    // Rebases the code from joystick 1 to joystick index 0 and keeps the button number, so
    // Joystick1Button3 becomes button 3 of index 0. Codes outside this range go to the device
    // unchanged.
    if (keyCode >= KeyCode::Joystick1Button0 && keyCode <= KeyCode::Joystick1Button7) {
        keyCode =
            JoystickButtonCode(0, static_cast<int>(keyCode) - static_cast<int>(KeyCode::Joystick1Button0));
    }
    switch (query) {
        case Query::Down:
            return DeviceInput::GetKeyDown(keyCode);
        case Query::Up:
            return DeviceInput::GetKeyUp(keyCode);
        case Query::Held:
            return DeviceInput::GetKey(keyCode);
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

bool PcInputController::GetKeyDown(KeyCode keyCode) {
    if (keyCode == Menu) return DeviceInput::GetKeyDown(KeyCode::Escape);
    return _query(keyCode, Query::Down);
}
bool PcInputController::GetKeyUp(KeyCode keyCode) {
    return _query(keyCode, Query::Up);
}
bool PcInputController::GetKey(KeyCode keyCode) {
    return _query(keyCode, Query::Held);
}

// The values are raw device readings. A name that is not one of the four logical ones is passed on
// as it is, which is how a physical axis name still works here.
float PcInputController::GetAxisHandle(const std::string& axisName) {
    if (axisName == "Horizontal1") return Stronger("Horizontal", "4th Axis");
    if (axisName == "Vertical1") return Stronger("Vertical", "5th Axis");
    if (axisName == "Horizontal2") return DeviceInput::GetAxisRaw("6th Axis");
    if (axisName == "Vertical2") return DeviceInput::GetAxisRaw("7th Axis");
    return DeviceInput::GetAxisRaw(axisName);
}

}  // namespace TamselPuzzle::InputControl
