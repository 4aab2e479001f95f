// The tween list of the current engine and the step that advances each tween.
#include "engine/anim/TweenSystem.h"

#include "engine/scene3d/Pools.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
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
    // Every live tween under its target (and, until the next drop, some stale entries: a lookup checks
    // the target again).
    std::unordered_multimap<const void*, std::weak_ptr<TweenCore>> byTarget;
};

void Index(State& s, const std::shared_ptr<TweenCore>& c) {
    if (c->target) s.byTarget.emplace(c->target, c);
}

void Reindex(State& s) {
    s.byTarget.clear();
    for (const auto& c : s.tweens) Index(s, c);
}

// Never destroyed: an engine that lives in a static (the fuzz targets') shuts down after the other
// statics are gone and still clears the list.
State& S() {
    static State* s = new State;
    return *s;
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
    s.byTarget.clear();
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
        S().byTarget.clear();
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
    Index(S(), core);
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
    if (std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& c) { return c->killed; }) > 0)
        Reindex(s);
}

bool TweenSystem::Empty() {
    return S().tweens.empty();
}

void TweenSystem::NoteTarget(const std::shared_ptr<TweenCore>& core) {
    if (core) Index(S(), core);
}

int TweenSystem::KillTargets(const std::unordered_set<const void*>& targets, bool complete) {
    // Completing runs callbacks, which must come in the list's order: walk the list then.
    if (complete)
        return KillWhere([&](const TweenCore& c) { return c.target && targets.count(c.target) > 0; }, true);
    std::vector<std::shared_ptr<TweenCore>> hit;
    std::unordered_set<const TweenCore*> seen;
    for (const void* target : targets) {
        auto [it, end] = S().byTarget.equal_range(target);
        for (; it != end; ++it) {
            std::shared_ptr<TweenCore> c = it->second.lock();
            if (c && !c->killed && c->target == target && seen.insert(c.get()).second) hit.push_back(c);
        }
    }
    for (const auto& c : hit) KillOne(*c, false);
    return static_cast<int>(hit.size());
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
