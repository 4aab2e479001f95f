// SDL events into engine input events.
#include "engine/backend/SdlInput.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Turns each SDL event into zero or more engine events, which Handle queues into Input in the
// order Translate made them. Keys go through range arithmetic first and then this table, which
// holds the keys outside those ranges. Mouse and touch positions end up in drawable pixels counted
// from the bottom, using the sizes last given to SetWindowSize, so that call must come before
// pointer events and after each resize. Controller events share the slot array: an arrival opens a
// handle, buttons and axes look the slot up by instance id, and a removal closes the handle and
// frees the slot.
constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_PLUS, KeyCode::Plus},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
};

// Relies on both enums numbering the range in the same order without gaps: SDLK_c is 2 past
// SDLK_a, so it becomes the code 2 past KeyCode::A.
KeyCode Offset(KeyCode first, int n) {
    return static_cast<KeyCode>(static_cast<int>(first) + n);
}

// SDL's stick axes count down as positive; ours count up.
float AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back.
    float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}
}  // namespace

SdlInput::~SdlInput() {
    for (Slot& s : slots_)
        if (s.controller) SDL_GameControllerClose(s.controller);
}

std::optional<KeyCode> SdlInput::KeyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so it can't share the range below.
    if (key == SDLK_KP_0) return KeyCode::Keypad0;
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(KeyCode::Keypad1, key - SDLK_KP_1);
    for (const auto& [sdl, code] : kKeys)
        if (sdl == key) return code;
    return std::nullopt;
}

// A minimized window may report a zero size; the floor of 1 keeps _toPixels from dividing by zero.
void SdlInput::SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    window_ = glm::max(windowPoints, glm::ivec2(1));
    drawable_ = glm::max(drawablePixels, glm::ivec2(1));
}

// With a 1280x720 window and a 2560x1440 drawable the scale is 2, so the point (100, 0) maps to
// (200, 1438) and row 719 maps to 0.
glm::vec2 SdlInput::_toPixels(float x, float y) const {
    glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
    // Row 0 of the window is the top; ours is the bottom.
    return {x * scale.x, (static_cast<float>(window_.y) - 1.f - y) * scale.y};
}

int SdlInput::_slotOf(SDL_JoystickID instance) {
    // The whole array is searched for the instance before a free slot is taken; otherwise a pad in
    // slot 1 would get a second slot once slot 0 was freed.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].instance == instance) return static_cast<int>(i);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used) {
            // The lookup itself claims the slot, with a null controller until the arrival case in
            // Translate stores the opened handle.
            slots_[i] = {true, instance, nullptr};
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<InputEvent> SdlInput::Translate(const SDL_Event& e) {
    std::vector<InputEvent> out;
    switch (e.type) {
        case SDL_QUIT:
            out.push_back(InputEvent::WindowClosed());
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back(InputEvent::ApplicationPause(true));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back(InputEvent::ApplicationPause(false));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                out.push_back(InputEvent::ApplicationPause(true));
            if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                out.push_back(InputEvent::ApplicationPause(false));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyCodeOf(e.key.keysym.sym))
                out.push_back(InputEvent::Key(*key, e.type == SDL_KEYDOWN));
            break;
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::TextInput(e.text.text));
            break;
        case SDL_MOUSEMOTION:
            // SDL marks mouse events it makes from touches with this id. They are dropped while
            // the engine simulates the mouse itself, so a touch isn't counted twice; with that
            // setting off they pass as ordinary mouse events.
            if (e.motion.which == SDL_TOUCH_MOUSEID && Input::simulateMouseWithTouches) break;
            out.push_back(InputEvent::MouseMove(
                _toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The engine makes its own mouse from the first finger.
            if (e.button.which == SDL_TOUCH_MOUSEID && Input::simulateMouseWithTouches) break;
            // SDL numbers left, middle, right, back, forward; ours left, right, middle, back, forward.
            static constexpr int kButton[] = {-1, 0, 2, 1, 3, 4};
            // SDL counts buttons from 1, so entry 0 is a filler. Right is 3 in SDL and becomes 1;
            // numbers from 6 up become -1 and are dropped.
            int b = e.button.button < 6 ? kButton[e.button.button] : -1;
            if (b < 0) break;
            // The move goes first so that the pointer is already at the click position when the
            // button event is handled.
            out.push_back(InputEvent::MouseMove(
                _toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
            out.push_back(InputEvent::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN));
            break;
        }
        case SDL_MOUSEWHEEL: {
            glm::vec2 d(e.wheel.preciseX, e.wheel.preciseY);
            // A flipped wheel reports both axes with opposite signs, so negating them restores the
            // usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d = -d;
            out.push_back(InputEvent::Wheel(d));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions arrive as fractions of the window, not points, so they scale by the
            // drawable size directly and skip _toPixels. A y of 0.25 on a 1440 pixel high drawable
            // becomes 0.75 * 1440 = 1080.
            glm::vec2 p(e.tfinger.x * static_cast<float>(drawable_.x),
                        (1.f - e.tfinger.y) * static_cast<float>(drawable_.y));
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            out.push_back(InputEvent::Touch(static_cast<std::int64_t>(e.tfinger.fingerId), phase, p));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an arrival, which is a device index, valid only for opening; the lasting
            // instance id has to be read from the opened controller.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (!gc) break;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            int slot = _slotOf(id);
            // SDL counts opens per controller, so closing here undoes only this open and leaves a
            // handle already held in the slot working. No connection event is sent in either case.
            if (slot < 0 || slots_[static_cast<std::size_t>(slot)].controller) {
                SDL_GameControllerClose(gc);  // no free slot, or already open
                break;
            }
            slots_[static_cast<std::size_t>(slot)].controller = gc;
            out.push_back(InputEvent::GamepadConnection(slot, true));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // For a removal, which is already the instance id. The loop compares directly because
            // _slotOf would claim a slot for an id it doesn't know.
            for (std::size_t i = 0; i < slots_.size(); ++i) {
                Slot& s = slots_[i];
                if (!s.used || s.instance != e.cdevice.which) continue;
                if (s.controller) SDL_GameControllerClose(s.controller);
                // The reset comes after the close, since it discards the handle, and makes the
                // slot free for the next new instance.
                s = Slot{};
                out.push_back(InputEvent::GamepadConnection(static_cast<int>(i), false));
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The cast below needs GamepadButton to number its buttons as SDL does; buttons past
            // the engine's count are dropped before they can claim a slot.
            if (e.cbutton.button >= static_cast<int>(GamepadButton::Count)) break;
            int slot = _slotOf(e.cbutton.which);
            if (slot < 0) break;
            out.push_back(InputEvent::Gamepad(slot, static_cast<GamepadButton>(e.cbutton.button),
                                              e.type == SDL_CONTROLLERBUTTONDOWN));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The same bound as for buttons, here keeping the cast to GamepadAxis within the enum.
            // AxisValue gets SDL's own axis, since it picks the vertical sticks by SDL's names.
            if (e.caxis.axis >= static_cast<int>(GamepadAxis::Count)) break;
            int slot = _slotOf(e.caxis.which);
            if (slot < 0) break;
            auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            out.push_back(InputEvent::GamepadAxisValue(slot, static_cast<GamepadAxis>(e.caxis.axis),
                                                       AxisValue(axis, e.caxis.value)));
            break;
        }
        default:
            break;
    }
    return out;
}

void SdlInput::Handle(const SDL_Event& event) {
    for (InputEvent& e : Translate(event)) Input::Queue(std::move(e));
}

}  // namespace engine
