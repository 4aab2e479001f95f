// Builders of input events.
#include "engine/backend/InputEvent.h"

namespace engine {

// Builds ready-to-queue input events, so that callers need not know which fields each type uses.
// Every builder starts from a default event, sets the type, often from a flag or phase, and fills
// only the fields that type carries; the rest keep their defaults. Indices are not checked here,
// as Input does that when it applies the event.
InputEvent InputEvent::Key(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? Type::KeyDown : Type::KeyUp;
    e.key = key;
    return e;
}

InputEvent InputEvent::MouseMove(glm::vec2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::MouseButton(int button, bool down) {
    InputEvent e;
    e.type = down ? Type::MouseButtonDown : Type::MouseButtonUp;
    e.button = button;
    return e;
}

InputEvent InputEvent::Wheel(glm::vec2 delta) {
    InputEvent e;
    e.type = Type::MouseWheel;
    e.value = delta;
    return e;
}

InputEvent InputEvent::GamepadConnection(int pad, bool connected) {
    InputEvent e;
    e.type = connected ? Type::GamepadConnected : Type::GamepadDisconnected;
    e.pad = pad;
    return e;
}

InputEvent InputEvent::Gamepad(int pad, GamepadButton button, bool down) {
    InputEvent e;
    e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
    e.pad = pad;
    // Shares the field with mouse buttons; the event type tells which numbering applies.
    e.button = static_cast<int>(button);
    return e;
}

InputEvent InputEvent::GamepadAxisValue(int pad, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = Type::GamepadAxisMotion;
    e.pad = pad;
    e.axis = axis;
    // A single axis uses x only; y is unused.
    e.value = {value, 0.f};
    return e;
}

InputEvent InputEvent::Touch(std::int64_t finger, TouchPhase phase, glm::vec2 position) {
    InputEvent e;
    switch (phase) {
        case TouchPhase::Began:
            e.type = Type::TouchDown;
            break;
        case TouchPhase::Ended:
            e.type = Type::TouchUp;
            break;
        case TouchPhase::Canceled:
            e.type = Type::TouchCancel;
            break;
        // Moved lands here, and so does Stationary, which has no event type of its own.
        default:
            e.type = Type::TouchMove;
            break;
    }
    e.finger = finger;
    // Set for every phase, since Input also moves the touch to this point when it ends.
    e.position = position;
    return e;
}

InputEvent InputEvent::TextInput(std::string utf8) {
    InputEvent e;
    e.type = Type::Text;
    e.text = std::move(utf8);
    return e;
}

InputEvent InputEvent::WindowClosed() {
    // Relies on Quit being the default type in the struct; changing that default would break this
    // builder.
    return InputEvent{};
}

InputEvent InputEvent::ApplicationPause(bool paused) {
    InputEvent e;
    e.type = paused ? Type::AppPause : Type::AppResume;
    return e;
}

}  // namespace engine
