// The codes the input library asks about: keyboard keys (in the engine's order, so they pass to the
// engine unchanged) and joystick buttons 0..19 of any joystick or of joystick 1..4.
#pragma once

#include <cstdint>

#include "engine/backend/InputCodes.h"

namespace TamselPuzzle {

// clang-format off
enum class KeyCode : std::uint16_t {
    None,
    Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    Plus, Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, LeftBracket, RightBracket,
    BackQuote,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    KeyboardEnd,

    // Button n of any joystick.
    JoystickButton0 = 200, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
    JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
    JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
    JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
    // Button n of the first joystick; joysticks 2 to 4 follow in blocks of 20 (JoystickButtonCode).
    Joystick1Button0 = 220, Joystick1Button1, Joystick1Button2, Joystick1Button3, Joystick1Button4,
    Joystick1Button5, Joystick1Button6, Joystick1Button7, Joystick1Button8, Joystick1Button9,
    Joystick1Button10, Joystick1Button11, Joystick1Button12, Joystick1Button13, Joystick1Button14,
    Joystick1Button15, Joystick1Button16, Joystick1Button17, Joystick1Button18, Joystick1Button19,
    JoystickEnd = 300,

    // The input library's semantic buttons, named by the first joystick's buttons.
    Menu = Joystick1Button6,
};
// clang-format on

static_assert(static_cast<int>(KeyCode::KeyboardEnd) == static_cast<int>(engine::KeyCode::Count));
static_assert(static_cast<int>(KeyCode::CapsLock) == static_cast<int>(engine::KeyCode::CapsLock));
static_assert(static_cast<int>(KeyCode::J) == static_cast<int>(engine::KeyCode::J));

constexpr int kJoystickButtons = 20;
constexpr int kJoysticks = 4;

// Button `button` (0..19) of joystick `joystick` (1..4; 0 for any joystick).
constexpr KeyCode JoystickButtonCode(int joystick, int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + joystick * kJoystickButtons +
                                button);
}

}  // namespace TamselPuzzle
