// Internal to engine/anim: the state of one tween, shared by the tween system and the handles.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"

namespace engine {

struct TweenCore {
    // What the tween moves. Begin reads the start value and returns the distance to the end
    // (for speed-based durations); Apply sets the value for an eased progress, exactly the start at 0
    // and exactly the end at 1.
    struct Driver {
        virtual ~Driver() = default;
        virtual float Begin(bool relative) = 0;
        virtual void Apply(float eased, bool snap) = 0;
    };

    std::unique_ptr<Driver> driver;
    // Objects whose destruction ends the tween silently.
    std::vector<std::weak_ptr<const int>> guards;
    const void* target = nullptr;
    std::string id;

    float duration = 0.f;  // a speed when speedBased, until the tween starts
    float delay = 0.f;
    float waited = 0.f;   // time spent on the delay
    float elapsed = 0.f;  // time into the current run
    int loops = 1;        // runs in all; -1 forever
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;

    bool relative = false;
    bool speedBased = false;
    bool snapping = false;
    bool unscaled = false;
    bool autoKill = true;

    bool started = false;  // start values read
    bool running = false;  // delay over
    bool complete = false;
    bool killed = false;
    bool paused = false;

    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    bool GuardsAlive() const {
        for (const auto& g : guards) {
            if (g.expired()) return false;
        }
        return true;
    }
    float Eased(float t) const {
        return curve ? (t <= 0.f ? 0.f : t >= 1.f ? 1.f : curve(t)) : EvaluateEase(ease, t);
    }
};

}  // namespace engine
