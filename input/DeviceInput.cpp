// Key codes and named axes over the engine's device input.
#include "input/DeviceInput.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/backend/Input.h"

namespace TamselPuzzle {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;

// Indexed by a button's number inside its block of codes, so the order here is the numbering
// itself: number 3 gives Y. Reordering the entries would remap every joystick code.
constexpr std::array<GamepadButton, 10> kNumbered = {GamepadButton::A,
                                                     GamepadButton::B,
                                                     GamepadButton::X,
                                                     GamepadButton::Y,
                                                     GamepadButton::LeftShoulder,
                                                     GamepadButton::RightShoulder,
                                                     GamepadButton::Back,
                                                     GamepadButton::Start,
                                                     GamepadButton::LeftStick,
                                                     GamepadButton::RightStick};

// Scales pointer motion from pixels to axis units, so a move of 25 pixels in one frame reads as
// 2.5; the mouse axes are not limited to -1..1.
constexpr float kMousePerPixel = 0.1f;

// The pad is either Input::kAnyPad or an index counted from 0, unlike joysticks, which count from
// 1.
struct PadButton {
    GamepadButton button;
    int pad;
};

// The pad button behind a joystick code; none for a number without a button.
std::optional<PadButton> PadButtonOf(KeyCode key) {
    // Codes run in blocks of 20 from JoystickButton0 at 200, and block 0 stands for any joystick.
    // Code 243 has offset 43, so it is joystick 2, number 3: button Y on pad 1. The key has to be
    // a joystick code, since a lower one would give a negative number and a bad index.
    const int offset = static_cast<int>(key) - static_cast<int>(KeyCode::JoystickButton0);
    const int joystick = offset / kJoystickButtons;
    const int number = offset % kJoystickButtons;
    // A block holds 20 codes but the table only ten buttons, so numbers 10 to 19 stop here before
    // the lookup.
    if (number >= static_cast<int>(kNumbered.size())) return std::nullopt;
    return PadButton{kNumbered[static_cast<std::size_t>(number)],
                     joystick == 0 ? Input::kAnyPad : joystick - 1};
}

bool IsKeyboard(KeyCode key) {
    // Both ends are excluded, because None and KeyboardEnd are markers and not keys.
    return key > KeyCode::None && key < KeyCode::KeyboardEnd;
}
bool IsJoystick(KeyCode key) {
    // Codes between KeyboardEnd and 200 fall in neither range, and Ask answers false for them.
    return key >= KeyCode::JoystickButton0 && key < KeyCode::JoystickEnd;
}
engine::KeyCode EngineKey(KeyCode key) {
    // The bare cast holds only while both enums list the keyboard keys in the same order; the
    // static_asserts in KeyCode.h check the count and two of the keys.
    return static_cast<engine::KeyCode>(static_cast<int>(key));
}

// Decodes the code once for the held, pressed and released queries, which differ only in the two
// callables they pass in.
template <typename KeyQuery, typename PadQuery>
bool Ask(KeyCode key, KeyQuery keyQuery, PadQuery padQuery) {
    if (IsKeyboard(key)) return keyQuery(EngineKey(key));
    if (!IsJoystick(key)) return false;
    const auto pb = PadButtonOf(key);
    return pb && padQuery(pb->button, pb->pad);
}

// Two keys for one direction count once, so D and the right arrow together give 1 and not 2.
float Held(engine::KeyCode a, engine::KeyCode b) {
    return Input::GetKey(a) || Input::GetKey(b) ? 1.f : 0.f;
}
float PadHeld(GamepadButton b) {
    return Input::GetGamepadButton(b) ? 1.f : 0.f;
}
// Compares magnitudes but returns the signed value: of 0.5 and -0.8 it picks -0.8. On a tie the
// first argument stays.
float Further(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}
// The value of the pad pushed furthest on this axis.
float PadAxis(GamepadAxis axis) {
    float v = 0.f;
    for (int p = 0; p < Input::kMaxGamepads; ++p) v = Further(v, Input::GetGamepadAxis(axis, p));
    return v;
}
// The difference is taken pad by pad before the pads are compared. With the plus trigger at 0.9 on
// one pad and the minus trigger at 0.8 on another, the result is 0.9; subtracting two PadAxis
// results would give 0.1.
float PadAxisDifference(GamepadAxis plus, GamepadAxis minus) {
    float v = 0.f;
    for (int p = 0; p < Input::kMaxGamepads; ++p)
        v = Further(v, Input::GetGamepadAxis(plus, p) - Input::GetGamepadAxis(minus, p));
    return v;
}

}  // namespace

bool DeviceInput::GetKey(KeyCode key) {
    return Ask(
        key, [](engine::KeyCode k) { return Input::GetKey(k); },
        [](GamepadButton b, int pad) { return Input::GetGamepadButton(b, pad); });
}
bool DeviceInput::GetKeyDown(KeyCode key) {
    return Ask(
        key, [](engine::KeyCode k) { return Input::GetKeyDown(k); },
        [](GamepadButton b, int pad) { return Input::GetGamepadButtonDown(b, pad); });
}
bool DeviceInput::GetKeyUp(KeyCode key) {
    return Ask(
        key, [](engine::KeyCode k) { return Input::GetKeyUp(k); },
        [](GamepadButton b, int pad) { return Input::GetGamepadButtonUp(b, pad); });
}

bool DeviceInput::IsJoystickConnected(int joystick) {
    // The range test comes first, so joystick 0, the code for any joystick, never reaches the
    // engine as pad -1.
    return joystick >= 1 && joystick <= kJoysticks && Input::IsGamepadConnected(joystick - 1);
}

float DeviceInput::GetAxisRaw(std::string_view name) {
    using K = engine::KeyCode;
    if (name == "Horizontal") {
        // Opposite keys cancel to 0, which leaves the axis to the stick. When keys and stick are
        // equally far out, Further keeps the keys.
        const float keys = Held(K::D, K::RightArrow) - Held(K::A, K::LeftArrow);
        return Further(keys, PadAxis(GamepadAxis::LeftX));
    }
    if (name == "Vertical") {
        const float keys = Held(K::W, K::UpArrow) - Held(K::S, K::DownArrow);
        return Further(keys, PadAxis(GamepadAxis::LeftY));
    }
    if (name == "3th Axis") return PadAxisDifference(GamepadAxis::TriggerLeft, GamepadAxis::TriggerRight);
    if (name == "4th Axis") return PadAxis(GamepadAxis::RightX);
    if (name == "5th Axis") return PadAxis(GamepadAxis::RightY);
    if (name == "6th Axis") return PadHeld(GamepadButton::DPadRight) - PadHeld(GamepadButton::DPadLeft);
    if (name == "7th Axis") return PadHeld(GamepadButton::DPadUp) - PadHeld(GamepadButton::DPadDown);
    if (name == "Mouse X") return Input::mouseDelta.x * kMousePerPixel;
    if (name == "Mouse Y") return Input::mouseDelta.y * kMousePerPixel;
    if (name == "Mouse ScrollWheel") return Input::mouseScrollDelta.y;
    // Names are matched exactly, case included. Throwing keeps a misspelled name from passing for
    // an axis at rest.
    throw std::invalid_argument("input axis '" + std::string(name) +
                                "' is not set up; axes: Horizontal, Vertical, 3th Axis to 7th Axis, Mouse X, "
                                "Mouse Y, Mouse ScrollWheel");
}

}  // namespace TamselPuzzle
