// The game's window: SDL2 with an OpenGL 3.3 core context (GLEW loads the functions), resizable. Its
// drawable size is the engine's Screen; its events go to Input. It follows the Display settings: full
// screen (the desktop's size), the windowed size, and vertical sync.
//
//   auto window = Window::Open("Game", 1280, 720);   // none, with a warning saying why, without a display
//   window->ApplyDisplaySettings();                     // once a frame, before the events
//   window->PollEvents([](const SDL_Event& e) { ... });   // once a frame
//   window->SwapBuffers();
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/backend/SdlInput.h"

namespace engine {

class Window {
  public:
    // Opens the window and makes its context current; Screen takes the drawable size. None when there
    // is no display, no OpenGL 3.3 or GLEW fails; the warning line names the reason.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains SDL's events: each goes to `observer` (the UI layer), input into Input's queue, a size
    // change into Screen, closing the window into a quit event.
    void PollEvents(const std::function<void(const SDL_Event&)>& observer = nullptr);
    void SwapBuffers();
    // Applies what changed in Display since the last call: full screen or a window of the asked size,
    // and the swap interval (Display::vSyncAvailable tells whether the display took it).
    void ApplyDisplaySettings();
    bool IsFullScreen() const;

    // Whether SDL's video driver shows a window to someone: SDL falls back to its invisible drivers
    // ("offscreen", "dummy") when there is no display, which counts as no display unless
    // `requested` (the SDL_VIDEODRIVER list, may be null) names the driver.
    static bool ShowsWindows(const char* driver, const char* requested);

    // Drawable size in pixels.
    glm::ivec2 size() const;
    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

  private:
    Window() = default;
    void _updateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SdlInput input_;
    // What ApplyDisplaySettings last applied.
    bool appliedFullScreen_ = false;
    int appliedWidth_ = 0, appliedHeight_ = 0;
    int appliedSwapInterval_ = -1;
};

}  // namespace engine
