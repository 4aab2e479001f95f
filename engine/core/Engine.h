// The engine: owns the frame loop, the scenes and the routines. One engine exists at a time.
//
// The frame, in order:
//   1. Input hooks (the backend's events into Input), then the main-thread queue
//   2. Start of new components, then Update of every active component
//   3. routines waiting for the next frame, frames or seconds, or a predicate
//   4. LateUpdate
//   5. Animation hooks (tweens, animators)
//   6. Render hooks (only with a window)
//   7. routines waiting for the end of the frame
//   8. UI events delivered to the relay, then UI hooks
//   9. destruction of objects marked by Destroy, then a pending scene change
//
//   engine::Engine eng;            // headless, virtual 1280x720 screen
//   eng.Step(1.f / 60.f);          // one frame with a fixed frame time
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RoutineScheduler.h"

namespace engine {

enum class FramePhase { Input, Animation, Render, UI, EndOfFrameCleanup };

struct EngineConfig {
    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
};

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

    EngineConfig config_;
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
