// SDL events into the engine's input events: key codes mapped, y flipped to count from the bottom,
// window points scaled to drawable pixels, game controllers opened as they come and given pad slots.
//
//   SdlInput input;
//   input.SetWindowSize({1280, 720}, {1280, 720});   // window points, drawable pixels
//   while (SDL_PollEvent(&e)) input.Handle(e);       // queues into Input
#pragma once

#include <SDL.h>

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/InputCodes.h"
#include "engine/backend/InputEvent.h"

namespace engine {

class SdlInput {
  public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void SetWindowSize(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    // The engine's events for one SDL event (none for events that are not input). A controller that
    // arrives is opened here and one that leaves is closed.
    std::vector<InputEvent> Translate(const SDL_Event& event);
    // Translate, then queue into Input.
    void Handle(const SDL_Event& event);

    static std::optional<KeyCode> KeyCodeOf(SDL_Keycode key);

  private:
    // The pad slot of a controller instance; a new instance takes the lowest free slot. -1 when full.
    int _slotOf(SDL_JoystickID instance);
    glm::vec2 _toPixels(float x, float y) const;

    struct Slot {
        bool used = false;
        SDL_JoystickID instance = -1;
        SDL_GameController* controller = nullptr;
    };
    std::array<Slot, Input::kMaxGamepads> slots_{};
    glm::ivec2 window_{1, 1};
    glm::ivec2 drawable_{1, 1};
};

}  // namespace engine
