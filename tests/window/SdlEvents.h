// Real input for the window tests: SDL events pushed into SDL's own queue, as a player's mouse, keys and
// fingers would send them. Positions are window pixels with y counted from the top, as SDL counts them;
// the engine reads them on its next frame.
#pragma once

#include <SDL.h>

#include <cstring>
#include <string>
#include <string_view>

namespace SdlEvents {

inline void MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

inline void MouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void Wheel(float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.preciseY = dy;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

inline void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

inline void Text(std::string_view utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, std::string(utf8).c_str(), sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

// `type` is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP; x and y are 0..1 of the window, y from the top.
inline void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.f;
    SDL_PushEvent(&e);
}

}  // namespace SdlEvents
