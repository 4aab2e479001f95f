// The frame loop.
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/backend/ImGuiLayer.h"
#include "engine/backend/Input.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/backend/Window.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/Prefs.h"
#include "engine/io/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Views.h"

namespace engine {
namespace {
// Runs the game one frame at a time, calling scenes, routines, hooks and the optional window in a
// fixed order. This pointer makes the engine reachable through Inst from early in the constructor
// until the end of the destructor, so code run during start-up and shutdown can use it. Static
// services are reset at both ends, which keeps state from leaking between engines. Hooks and
// rendering go through RunGuarded, so an exception in one of them is logged and the frame
// continues.
Engine* g_inst = nullptr;

// Per-engine state of the engine's static services: every engine starts from a clean slate.
void ResetServices() {
    // First: no request of the last engine may complete into the next one.
    Http::Shutdown();
    MainThread::Reset();
    Input::Reset();
    UiEvents::Reset();
    Views::Reset();
    Prefs::Reset();
    Localization::Reset();
}
}  // namespace

void RunGuarded(const char* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(Str("exception in ", where, ": ", e.what()));
    } catch (...) {
        Log::Error(Str("unknown exception in ", where));
    }
}

Engine::Engine(EngineConfig config) : config_(config) {
    // Thrown before g_inst is touched; the destructor does not run for a failed constructor, so
    // the existing engine stays registered.
    if (g_inst) throw std::logic_error("only one engine may exist at a time");
    g_inst = this;
    Time::Reset();
    ResetServices();
    Screen::width = config_.screenWidth;
    Screen::height = config_.screenHeight;
    if (!config_.headless) _openWindow();
    SceneManager::Init();
}

void Engine::_openWindow() {
    window_ = Window::Open(config_.windowTitle, config_.screenWidth, config_.screenHeight);
    if (window_) renderer_ = Renderer::Create();
    // renderer_ is also null when the window failed, so one test covers both cases. Afterwards a
    // window implies a renderer, which Step and the capture source rely on.
    if (!renderer_) {
        window_.reset();
        config_.headless = true;
        // Opening the window may have set Screen to its drawable size, so the configured size is
        // put back.
        Screen::width = config_.screenWidth;
        Screen::height = config_.screenHeight;
        Log::Warning(
            Str("no window: running headless on a virtual ", Screen::width, "x", Screen::height, " screen"));
        return;
    }
    imgui_ = ImGuiLayer::Create(*window_);
    // The UI trees go under every other Render hook's drawing.
    if (imgui_) AddFrameHook(FramePhase::Render, [] { ui::Canvas::DrawAll(); });
    // Captures run at the end of a frame, before it is shown: they read the finished frame.
    ScreenCapture::SetSource([this] { return renderer_->ReadPixels(0, 0, Screen::width, Screen::height); });
}

// Scenes, routines and shutdown hooks end while the window and its context still exist. The
// capture source holds this engine's pointer and must be cleared before the renderer goes.
Engine::~Engine() {
    SceneManager::Shutdown();
    routines_.StopAll();
    for (auto& hook : shutdownHooks_) RunGuarded("shutdown", hook);
    imgui_.reset();
    if (renderer_) ScreenCapture::SetSource({});
    renderer_.reset();
    window_.reset();
    ResetServices();
    g_inst = nullptr;
}

Engine* Engine::Inst() {
    return g_inst;
}

int Engine::AddFrameHook(FramePhase phase, Hook hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

// Only empties the entry; Step erases it at the end of the frame. Erasing here could shift entries
// under a running _runHooks loop.
void Engine::RemoveFrameHook(int id) {
    for (auto& h : hooks_) {
        if (h.id == id) h.hook = nullptr;
    }
}

void Engine::AddShutdownHook(Hook hook) {
    shutdownHooks_.push_back(std::move(hook));
}

void Engine::_runHooks(FramePhase phase) {
    // The count is fixed up front, so a hook added to the phase that is running waits for that
    // phase's next run.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase == phase && hooks_[i].hook) {
            // Runs a copy, because the hook may add hooks and reallocate the vector, or remove
            // itself while it executes.
            Hook h = hooks_[i].hook;
            RunGuarded("frame hook", h);
        }
    }
}

void Engine::Step(float dt) {
    inFrame_ = true;
    Time::frameCount += 1;
    Time::unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, time advances by 0.01 and unscaledTime by 0.02.
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;

    if (window_) {
        window_->PollEvents([this](const SDL_Event& e) {
            if (imgui_) imgui_->ProcessEvent(e);
        });
    }
    Input::_newFrame();
    _runHooks(FramePhase::Input);
    MainThread::RunPending();
    // Both pointers are used until the end of the frame, which is why a requested scene change
    // waits for ApplyPendingLoad below.
    Scene* active = SceneManager::ActiveScene();
    Scene* persistent = SceneManager::PersistentScene();
    if (persistent) persistent->RunStartsAndUpdates();
    if (active) active->RunStartsAndUpdates();
    routines_.ResumeFramePhase();
    if (persistent) persistent->RunLateUpdates();
    if (active) active->RunLateUpdates();
    _runHooks(FramePhase::Animation);
    if (window_) {
        RunGuarded("render", [this] { renderer_->Render(window_->size()); });
        if (imgui_) imgui_->BeginFrame();
        _runHooks(FramePhase::Render);
        if (imgui_) imgui_->EndFrame();
    }
    // End-of-frame routines see the finished frame before it is shown (screen captures read it).
    routines_.ResumeEndOfFramePhase();
    if (window_) window_->SwapBuffers();
    UiEvents::Flush();
    _runHooks(FramePhase::UI);
    if (persistent) persistent->FlushDestroyed();
    if (active) active->FlushDestroyed();
    _runHooks(FramePhase::EndOfFrameCleanup);
    SceneManager::ApplyPendingLoad();
    // No hook loop is running at this point, so removed entries can be erased without upsetting an
    // index.
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const HookEntry& h) { return !h.hook; }),
                 hooks_.end());
    inFrame_ = false;
}

void Engine::Run(int frames, float dt) {
    // Quit is checked between frames: the frame that requests it still finishes, and a later Run
    // does nothing.
    for (int i = 0; (frames < 0 || i < frames) && !quitRequested_; ++i) Step(dt);
}

}  // namespace engine
