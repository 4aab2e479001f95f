// The codes of device input: keyboard keys, gamepad buttons and axes, touch phases. No dependencies, so
// any layer can name a key without pulling in the input state.
#pragma once

#include <cstdint>

namespace engine {

// clang-format off
// Keys by what they print or do on a US layout (letters and digits follow the layout's keycodes).
enum class KeyCode : std::uint8_t {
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
    Count
};

// Buttons of a standard gamepad, in SDL's game-controller order.
enum class GamepadButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};

// clang-format on

// Stick axes are -1..1 with right and up positive; triggers are 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
