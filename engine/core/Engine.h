// The engine: owns the frame loop, the scenes and the routines. One engine exists at a time.
//
// The frame, in order:
//   1. device events into Input (the window's, or those tests queued), Input hooks, the main-thread queue
//   2. Start of new components, then Update of every active component
//   3. routines waiting for the next frame, frames or seconds, or a predicate
//   4. LateUpdate
//   5. Animation hooks (tweens, animators)
//   6. with a window: the scene drawn, an ImGui frame opened, Render hooks (the UI canvases first)
//   7. routines waiting for the end of the frame (a screen capture reads the finished frame), then the
//      frame shown
//   8. UI events delivered to the relay, then UI hooks
//   9. destruction of objects marked by Destroy, then a pending scene change
//
//   engine::Engine eng;            // headless, virtual 1280x720 screen
//   eng.Step(1.f / 60.f);          // one frame with a fixed frame time
//
// With `headless = false` the engine opens a window (engine/backend/Window.h) whose drawable size is the
// Screen; when no window can be opened it says so in a warning and runs headless, so config().headless
// tells which it became.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RoutineScheduler.h"

namespace engine {

enum class FramePhase { Input, Animation, Render, UI, EndOfFrameCleanup };

struct EngineConfig {
    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string windowTitle = "engine";
};

class Window;
class Renderer;
class ImGuiLayer;

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Inst();

    // Runs one frame; `dt` is the frame's real time in seconds.
    void Step(float dt);
    // Runs frames until Quit or `frames` frames (negative: no limit).
    void Run(int frames, float dt);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    const EngineConfig& config() const { return config_; }
    bool InFrame() const { return inFrame_; }

    RoutineScheduler& routines() { return routines_; }
    // The window and what draws into it; null when headless (imgui() also when its backends fail).
    Window* window() const { return window_.get(); }
    Renderer* renderer() const { return renderer_.get(); }
    ImGuiLayer* imgui() const { return imgui_.get(); }

    using Hook = std::function<void()>;
    // Registers work the frame loop runs in a phase, in registration order. Returns an id for removal.
    int AddFrameHook(FramePhase phase, Hook hook);
    void RemoveFrameHook(int id);
    // Work run once when the engine shuts down (subsystems reset their static state).
    void AddShutdownHook(Hook hook);

  private:
    struct HookEntry {
        int id;
        FramePhase phase;
        Hook hook;
    };
    void _runHooks(FramePhase phase);
    void _openWindow();

    EngineConfig config_;
    // Destroyed in reverse: the UI and the renderer free their GL objects while the context lives.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ImGuiLayer> imgui_;
    RoutineScheduler routines_;
    std::vector<HookEntry> hooks_;
    std::vector<Hook> shutdownHooks_;
    int nextHookId_ = 1;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

// Catches and logs an exception escaping engine-called game code; the frame goes on.
void RunGuarded(const char* where, const std::function<void()>& fn);

}  // namespace engine
