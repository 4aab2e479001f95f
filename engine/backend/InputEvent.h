// One device event as the backend reports it and tests inject it: Input::Queue(InputEvent::Key(...)).
// Positions are screen pixels with y counted from the bottom.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/backend/InputCodes.h"

namespace engine {

struct InputEvent {
    enum class Type : std::uint8_t {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseWheel,
        GamepadConnected,
        GamepadDisconnected,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Text,
        Quit,       // the window was closed
        AppPause,   // the window was minimised or the app sent to the background
        AppResume,  // it came back
    };

    Type type = Type::Quit;
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button (0 left, 1 right, 2 middle) or GamepadButton
    int pad = 0;     // gamepad slot
    GamepadAxis axis = GamepadAxis::LeftX;
    std::int64_t finger = 0;  // the device's finger id
    glm::vec2 position{0.f};  // mouse or touch position
    glm::vec2 value{0.f};     // wheel (x, y; y > 0 away from the user), axis value in x
    std::string text;         // UTF-8

    static InputEvent Key(KeyCode key, bool down);
    static InputEvent MouseMove(glm::vec2 position);
    static InputEvent MouseButton(int button, bool down);
    static InputEvent Wheel(glm::vec2 delta);
    static InputEvent GamepadConnection(int pad, bool connected);
    static InputEvent Gamepad(int pad, GamepadButton button, bool down);
    static InputEvent GamepadAxisValue(int pad, GamepadAxis axis, float value);
    // phase: Began, Moved, Ended or Canceled.
    static InputEvent Touch(std::int64_t finger, TouchPhase phase, glm::vec2 position);
    static InputEvent TextInput(std::string utf8);
    static InputEvent WindowClosed();
    static InputEvent ApplicationPause(bool paused);
};

}  // namespace engine
