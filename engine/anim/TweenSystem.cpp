// The tween list of the current engine and the step that advances each tween.
#include "engine/anim/TweenSystem.h"

#include "engine/scene3d/Pools.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
    Engine* engine = nullptr;
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

State& S() {
    static State s;
    return s;
}

void ApplyAt(TweenCore& c, float t) {
    bool backward = c.loopType == LoopType::Yoyo && (c.loopsDone % 2) == 1;
    c.driver->Apply(c.Eased(backward ? 1.f - t : t), c.snapping);
    if (c.onUpdate) {
        auto fn = c.onUpdate;
        fn();
    }
}

void Step(TweenCore& c) {
    if (c.killed || c.complete || c.paused) return;
    if (!c.GuardsAlive()) {
        c.killed = true;
        return;
    }
    float dt = c.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!c.running) {
        c.waited += dt;
        if (c.waited < c.delay) return;
        dt = c.waited - c.delay;
        c.running = true;
        if (!c.started) TweenSystem::Start(c);
    }
    if (c.duration <= 0.f) {
        TweenSystem::Finish(c);
        return;
    }
    c.elapsed += dt;
    while (c.elapsed >= c.duration) {
        if (c.loops >= 0 && c.loopsDone + 1 >= std::max(c.loops, 1)) {
            TweenSystem::Finish(c);
            return;
        }
        c.loopsDone += 1;
        c.elapsed -= c.duration;
    }
    ApplyAt(c, c.elapsed / c.duration);
}

}  // namespace

void TweenSystem::Attach(Engine& engine) {
    State& s = S();
    if (s.engine == &engine) return;
    s.engine = &engine;
    s.tweens.clear();
    // An object returned to its pool takes its tweens with it, as its routines.
    static const bool despawnHooked = [] {
        Pools::AddDespawnHook([](GameObject* obj) { Tween::KillTargetTree(obj); });
        return true;
    }();
    (void)despawnHooked;
    engine.AddFrameHook(FramePhase::Animation, [] { Update(); });
    engine.AddShutdownHook([] {
        // Handles read the dropped tweens as ended.
        S().tweens.clear();
        S().engine = nullptr;
    });
}

bool TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    Engine* eng = Engine::Inst();
    if (!eng) {
        Log::Warning("tween made without an engine; it will not run");
        return false;
    }
    Attach(*eng);
    S().tweens.push_back(std::move(core));
    return true;
}

void TweenSystem::Update() {
    State& s = S();
    const size_t n = s.tweens.size();  // tweens made during the pass start next frame
    for (size_t i = 0; i < n && i < s.tweens.size(); ++i) {
        std::shared_ptr<TweenCore> c = s.tweens[i];
        try {
            Step(*c);
        } catch (const std::exception& e) {
            c->killed = true;
            Log::Error(Str("exception in tween '", c->id, "': ", e.what()));
        } catch (...) {
            c->killed = true;
            Log::Error(Str("unknown exception in tween '", c->id, "'"));
        }
    }
    std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& c) { return c->killed; });
}

int TweenSystem::ActiveCount() {
    return static_cast<int>(std::count_if(S().tweens.begin(), S().tweens.end(),
                                          [](const std::shared_ptr<TweenCore>& c) { return !c->killed; }));
}

void TweenSystem::SetCapacity(int tweens) {
    if (tweens > 0) S().tweens.reserve(static_cast<size_t>(tweens));
}

void TweenSystem::Start(TweenCore& c) {
    float distance = c.driver->Begin(c.relative);
    if (c.speedBased) c.duration = c.duration > 0.f ? distance / c.duration : 0.f;
    c.started = true;
}

void TweenSystem::Finish(TweenCore& c) {
    if (c.killed || c.complete) return;
    if (!c.GuardsAlive()) {
        c.killed = true;
        return;
    }
    if (!c.started) Start(c);
    c.running = true;
    // The last run decides the end: a yoyo that ran an even number of times ends on its start.
    int lastRun = c.loops < 0 ? c.loopsDone : std::max(c.loops, 1) - 1;
    c.loopsDone = lastRun;
    c.elapsed = c.duration;
    ApplyAt(c, 1.f);
    c.complete = true;
    if (c.autoKill) c.killed = true;
    if (c.onComplete) {
        auto fn = c.onComplete;
        fn();
    }
}

void TweenSystem::Rewind(TweenCore& c) {
    if (c.killed) return;
    if (c.started && c.GuardsAlive()) c.driver->Apply(0.f, c.snapping);
    c.running = false;
    c.waited = c.elapsed = 0.f;
    c.loopsDone = 0;
    c.complete = c.paused = false;
}

void TweenSystem::KillOne(TweenCore& c, bool complete) {
    if (c.killed) return;
    if (complete && !c.complete) Finish(c);
    c.killed = true;
}

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto& c : S().tweens) {
        if (!c->killed && match(*c)) hit.push_back(c);
    }
    // Completion callbacks may make or kill tweens; the list of hits is fixed first.
    for (const auto& c : hit) KillOne(*c, complete);
    return static_cast<int>(hit.size());
}

void TweenSystem::ForEach(const std::function<void(TweenCore&)>& fn) {
    std::vector<std::shared_ptr<TweenCore>> all = S().tweens;
    for (const auto& c : all) {
        if (!c->killed) fn(*c);
    }
}

}  // namespace engine
