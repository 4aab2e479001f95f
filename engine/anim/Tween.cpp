// Tween factories for each kind of target, the handle's options and control by id or target.
#include "engine/anim/Tween.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "engine/anim/TweenCore.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Builds tweens and steers them through weak handles. A factory wraps its target in a driver,
// whose Begin reads the start value and returns the distance to cover, and whose Apply writes the
// value for an eased progress. The driver goes into a TweenCore, which _add hands to TweenSystem,
// leaving the caller a handle that does not keep the core alive. Options and controls reach the
// core through _live, so on an ended tween they do nothing. The static controls search
// TweenSystem's tweens by id or target instead.
float Distance(float a, float b) {
    return std::fabs(b - a);
}
template <typename V>
float Distance(const V& a, const V& b) {
    return glm::length(b - a);
}
// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v) {
    return std::round(v);
}
template <typename V>
V Snap(const V& v) {
    return glm::round(v);
}

// A value read through a getter and written through a setter, blended linearly.
template <typename T>
struct ValueDriver : TweenCore::Driver {
    std::function<T()> get;
    std::function<void(T)> set;
    // For a relative tween value is an offset, otherwise the end itself; start and end are filled
    // in by Begin.
    T value, start{}, end{};

    ValueDriver(std::function<T()> g, std::function<void(T)> s, T v)
        : get(std::move(g)), set(std::move(s)), value(v) {}
    float Begin(bool relative) override {
        start = get();
        // With a start of 10 and a value of 5, a relative tween ends at 15 and covers 5; an
        // absolute one ends at 5 and also covers 5.
        end = relative ? start + value : value;
        return Distance(start, end);
    }
    void Apply(float e, bool snap) override {
        // Exactly 0 and 1 return the stored ends, free of blending error. Other progress is not
        // clamped, so an overshooting ease passes the end: from 0 to 10, e = 1.1 gives 11.
        T v = e == 1.f ? end : e == 0.f ? start : start + (end - start) * e;
        set(snap ? Snap(v) : v);
    }
};

// Brings an angle difference into -180..180: 350 becomes -10 and -270 becomes 90. fmod keeps the
// sign of its input, so both sides need a correction.
float WrapHalfTurn(float deg) {
    deg = std::fmod(deg, 360.f);
    if (deg > 180.f) deg -= 360.f;
    if (deg < -180.f) deg += 360.f;
    return deg;
}

// Euler angles in degrees; an absolute end is reached the shorter way round on each axis.
struct EulerDriver : TweenCore::Driver {
    Transform* t;
    bool world;
    // end is the target used for blending and may lie outside one turn; exactEnd is what gets
    // written when the tween lands.
    glm::vec3 value, start{}, end{}, exactEnd{};

    EulerDriver(Transform* tr, bool w, glm::vec3 v) : t(tr), world(w), value(v) {}
    float Begin(bool relative) override {
        start = world ? t->eulerAngles() : t->localEulerAngles();
        if (relative) {
            // No wrapping here, so a relative 720 really makes two full turns.
            end = exactEnd = start + value;
        } else {
            // From 350 to 10 the raw difference is -340, which wraps to 20. The blend then runs
            // from 350 to 370, and the last step writes the 10 that was asked for.
            glm::vec3 d(WrapHalfTurn(value.x - start.x), WrapHalfTurn(value.y - start.y),
                        WrapHalfTurn(value.z - start.z));
            end = start + d;
            exactEnd = value;
        }
        // Length of the three angle differences taken as a vector, in degrees; it is not the angle
        // of the combined rotation.
        return glm::length(end - start);
    }
    void Apply(float e, bool snap) override {
        glm::vec3 v = e == 1.f ? exactEnd : e == 0.f ? start : start + (end - start) * e;
        if (snap) v = glm::round(v);
        if (world) {
            t->SetEulerAngles(v);
        } else {
            t->SetLocalEulerAngles(v);
        }
    }
};

struct QuaternionDriver : TweenCore::Driver {
    Transform* t;
    glm::quat value, start{}, end{};

    QuaternionDriver(Transform* tr, glm::quat v) : t(tr), value(v) {}
    float Begin(bool relative) override {
        start = t->localRotation();
        // The offset is multiplied on the right, so it turns about the axes of the already rotated
        // start.
        end = relative ? start * value : value;
        // q and -q are the same rotation, hence the absolute value. The clamp keeps rounding from
        // pushing the dot product above 1, where acos gives NaN.
        float d = std::clamp(std::fabs(glm::dot(start, end)), 0.f, 1.f);
        // The dot product is the cosine of half the angle between them: a quarter turn gives about
        // 0.707, so 2 * acos yields 90 degrees.
        return glm::degrees(2.f * std::acos(d));
    }
    // Snapping is ignored, since rounding quaternion components to whole numbers would not give a
    // usable rotation.
    void Apply(float e, bool) override {
        t->SetLocalRotation(e == 1.f ? end : e == 0.f ? start : glm::slerp(start, end, e));
    }
};

// Swings around the start value and settles back on it.
struct PunchDriver : TweenCore::Driver {
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
    glm::vec3 punch, start{};
    int vibrato;
    float elasticity;

    // At least one swing is made, and elasticity is held to 0..1, so a backward swing is never
    // amplified.
    PunchDriver(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, glm::vec3 p, int v, float el)
        : get(std::move(g)),
          set(std::move(s)),
          punch(p),
          vibrato(std::max(v, 1)),
          elasticity(std::clamp(el, 0.f, 1.f)) {}
    // A punch is already an offset from the start, so the relative flag changes nothing. The
    // distance is the punch's length, not the path swung.
    float Begin(bool) override {
        start = get();
        return glm::length(punch);
    }
    void Apply(float e, bool snap) override {
        // Eases that leave 0..1 are cut off here, so an overshoot rests on the start value instead
        // of swinging on.
        float u = std::clamp(e, 0.f, 1.f);
        glm::vec3 v = start;
        if (u > 0.f && u < 1.f) {
            // Makes vibrato whole sine periods over the tween, each going out along the punch and
            // then the other way.
            float s = std::sin(2.f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * u);
            // Elasticity shrinks just the half that goes against the punch; at 0 the value returns
            // to the start and waits there for the next swing.
            if (s < 0.f) s *= elasticity;
            // The swing fades linearly. With vibrato 1 and elasticity 1, u = 0.25 gives 0.75 of
            // the punch and u = 0.75 gives -0.25 of it.
            v = start + punch * ((1.f - u) * s);
        }
        set(snap ? glm::round(v) : v);
    }
};

// Sets neither target nor guard, so a getter/setter tween is tied to no object's life until
// SetTarget is called. The duration is stored as given and stands for a speed if SetSpeedBased
// follows.
std::shared_ptr<TweenCore> MakeCore(std::unique_ptr<TweenCore::Driver> driver, float duration) {
    auto core = std::make_shared<TweenCore>();
    core->driver = std::move(driver);
    core->duration = duration;
    return core;
}

std::shared_ptr<TweenCore> MakeTransformCore(Transform* t, std::unique_ptr<TweenCore::Driver> driver,
                                             float duration) {
    auto core = MakeCore(std::move(driver), duration);
    core->target = t;
    // The driver holds a bare Transform pointer, so the tween must end with the transform's game
    // object; this token is how its life is followed.
    core->guards.push_back(t->gameObject()->LifeToken());
    return core;
}

template <typename T>
std::unique_ptr<TweenCore::Driver> ValueOf(std::function<T()> get, std::function<void(T)> set, T end) {
    return std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end);
}

}  // namespace

Tween Tween::_add(std::shared_ptr<TweenCore> core) {
    // Taken before the core is moved into Add. If Add refuses the core, the caller gets an empty
    // handle, on which the options and controls do nothing.
    std::weak_ptr<TweenCore> weak = core;
    if (!TweenSystem::Add(std::move(core))) return {};
    return Tween(weak);
}

// The lock ends on return and the pointer owns nothing, so use it at once and do not store it. A
// core marked killed counts as gone even while something still holds it.
TweenCore* Tween::_live() const {
    auto c = core_.lock();
    return c && !c->killed ? c.get() : nullptr;
}

// Transform targets. A null transform gives an empty handle.
Tween Tween::LocalMove(Transform* t, const glm::vec3& end, float duration) {
    if (!t) return {};
    return _add(MakeTransformCore(t,
                                  ValueOf<glm::vec3>([t] { return t->localPosition(); },
                                                     [t](glm::vec3 v) { t->SetLocalPosition(v); }, end),
                                  duration));
}

namespace {
template <int Axis>
std::unique_ptr<TweenCore::Driver> LocalAxis(Transform* t, float end) {
    return ValueOf<float>([t] { return t->localPosition()[Axis]; },
                          [t](float v) {
                              // The position is read again on each write so that just this axis
                              // changes. An X and a Y tween can therefore run on one transform
                              // together, where a stored position would undo the other's movement.
                              glm::vec3 p = t->localPosition();
                              p[Axis] = v;
                              t->SetLocalPosition(p);
                          },
                          end);
}
}  // namespace

Tween Tween::LocalMoveX(Transform* t, float end, float duration) {
    return t ? _add(MakeTransformCore(t, LocalAxis<0>(t, end), duration)) : Tween{};
}
Tween Tween::LocalMoveY(Transform* t, float end, float duration) {
    return t ? _add(MakeTransformCore(t, LocalAxis<1>(t, end), duration)) : Tween{};
}
Tween Tween::LocalMoveZ(Transform* t, float end, float duration) {
    return t ? _add(MakeTransformCore(t, LocalAxis<2>(t, end), duration)) : Tween{};
}

Tween Tween::Move(Transform* t, const glm::vec3& end, float duration) {
    if (!t) return {};
    return _add(MakeTransformCore(
        t, ValueOf<glm::vec3>([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end),
        duration));
}

Tween Tween::MoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return _add(MakeTransformCore(t,
                                  ValueOf<float>([t] { return t->position().y; },
                                                 [t](float v) {
                                                     // As in LocalAxis, x and z are taken fresh from the
                                                     // transform, so other movement on them is kept.
                                                     glm::vec3 p = t->position();
                                                     p.y = v;
                                                     t->SetPosition(p);
                                                 },
                                                 end),
                                  duration));
}

Tween Tween::Scale(Transform* t, const glm::vec3& end, float duration) {
    if (!t) return {};
    return _add(MakeTransformCore(
        t,
        ValueOf<glm::vec3>([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end),
        duration));
}

Tween Tween::LocalRotate(Transform* t, const glm::vec3& endDegrees, float duration) {
    return t ? _add(MakeTransformCore(t, std::make_unique<EulerDriver>(t, false, endDegrees), duration))
             : Tween{};
}
Tween Tween::Rotate(Transform* t, const glm::vec3& endDegrees, float duration) {
    return t ? _add(MakeTransformCore(t, std::make_unique<EulerDriver>(t, true, endDegrees), duration))
             : Tween{};
}
Tween Tween::LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return t ? _add(MakeTransformCore(t, std::make_unique<QuaternionDriver>(t, end), duration)) : Tween{};
}

Tween Tween::PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
    if (!t) return {};
    return _add(MakeTransformCore(t,
                                  std::make_unique<PunchDriver>([t] { return t->localPosition(); },
                                                                [t](glm::vec3 v) { t->SetLocalPosition(v); },
                                                                punch, vibrato, elasticity),
                                  duration));
}

Tween Tween::PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    return _add(MakeTransformCore(
        t,
        std::make_unique<PunchDriver>([t] { return t->localScale(); },
                                      [t](glm::vec3 v) { t->SetLocalScale(v); }, punch, vibrato, elasticity),
        duration));
}

Tween Tween::Float(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    // Both functions are needed: calling an empty std::function throws, and here that would happen
    // later, when the driver begins or applies a value.
    if (!get || !set) return {};
    return _add(MakeCore(ValueOf<float>(std::move(get), std::move(set), end), duration));
}

Tween Tween::Vector(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                    const glm::vec3& end, float duration) {
    if (!get || !set) return {};
    // The driver's setter takes its value by copy, so the caller's const-reference setter is
    // wrapped to fit.
    return _add(MakeCore(ValueOf<glm::vec3>(
                             std::move(get), [set = std::move(set)](glm::vec3 v) { set(v); }, end),
                         duration));
}

Tween Tween::Color(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                   const glm::vec4& end, float duration) {
    if (!get || !set) return {};
    return _add(MakeCore(ValueOf<glm::vec4>(
                             std::move(get), [set = std::move(set)](glm::vec4 v) { set(v); }, end),
                         duration));
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
    if (!set) return {};
    // The getter always returns from, which makes this an ordinary ValueDriver. With SetRelative
    // the end becomes from + to: 2 and 3 would run from 2 to 5.
    return _add(MakeCore(ValueOf<float>([from] { return from; }, std::move(set), to), duration));
}

// Options
Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = _live()) {
        c->ease = ease;
        // Drops a custom curve set earlier, so that it does not stay beside the named ease.
        c->curve = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenCore* c = _live()) c->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = _live()) c->delay = std::max(seconds, 0.f);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = _live()) {
        // Any negative count is stored as -1, and 0 becomes 1: there is always at least one run.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = _live()) c->relative = relative;
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    // Ignored once started, because the duration field changes meaning with this flag: a speed
    // before the start, seconds after it.
    if (TweenCore* c = _live(); c && !c->started) c->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetSnapping(bool snapping) {
    if (TweenCore* c = _live()) c->snapping = snapping;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (TweenCore* c = _live()) c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (TweenCore* c = _live()) {
        c->target = target;
        // Guards add up: a transform tween keeps the one for its own object, and an earlier
        // SetTarget's guard stays too. A null target clears the target but removes no guard.
        if (target) c->guards.push_back(target->LifeToken());
        // Comes after the new target is stored, so TweenSystem sees the core with its current
        // target.
        TweenSystem::NoteTarget(core_.lock());
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenCore* c = _live()) c->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = _live()) c->autoKill = autoKill;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = _live()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = _live()) c->onUpdate = std::move(fn);
    return *this;
}

// Control
void Tween::Kill(bool complete) {
    if (TweenCore* c = _live()) TweenSystem::KillOne(*c, complete);
}
void Tween::Complete() {
    if (TweenCore* c = _live()) TweenSystem::Finish(*c);
}
void Tween::Pause() {
    if (TweenCore* c = _live()) c->paused = true;
}
void Tween::Play() {
    if (TweenCore* c = _live()) c->paused = false;
}
void Tween::Restart() {
    if (TweenCore* c = _live()) TweenSystem::Rewind(*c);
}

bool Tween::IsActive() const {
    return _live() != nullptr;
}
bool Tween::IsPlaying() const {
    TweenCore* c = _live();
    return c && !c->complete && !c->paused;
}
bool Tween::IsComplete() const {
    // Reads the core directly instead of through _live, so completion can still be seen on a
    // killed core for as long as something holds it.
    auto c = core_.lock();
    return c && c->complete;
}
float Tween::Duration() const {
    auto c = core_.lock();
    // Until a speed-based tween starts, the field holds its speed, so 0 is returned rather than a
    // number that is not a time.
    return c && (!c->speedBased || c->started) ? c->duration : 0.f;
}

int Tween::Kill(const std::string& id, bool complete) {
    return TweenSystem::KillWhere([&](const TweenCore& c) { return c.id == id; }, complete);
}

int Tween::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    return TweenSystem::KillTargets({target}, complete);
}

int Tween::KillTargetTree(GameObject* root, bool complete) {
    // Pools call this on every despawn; most of the time nothing tweens at all.
    if (!root || TweenSystem::Empty()) return 0;
    // Collects the whole subtree's addresses first, so TweenSystem is asked once and not once per
    // object. Repeated addresses collapse in the set.
    std::unordered_set<const void*> keys;
    // An explicit stack replaces recursion, so a deep hierarchy does not use up the call stack.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        keys.insert(g);
        keys.insert(g->transform());
        for (const auto& comp : g->components()) keys.insert(comp.get());
        for (Transform* child : g->transform()->children()) stack.push_back(child->gameObject());
    }
    return TweenSystem::KillTargets(keys, complete);
}

int Tween::KillAll(bool complete) {
    return TweenSystem::KillWhere([](const TweenCore&) { return true; }, complete);
}

int Tween::Restart(const std::string& id) {
    int n = 0;
    TweenSystem::ForEach([&](TweenCore& c) {
        if (c.id != id) return;
        // Counts the tweens rewound, including paused ones and completed ones kept by
        // SetAutoKill(false).
        ++n;
        TweenSystem::Rewind(c);
    });
    return n;
}

bool Tween::IsTweening(const std::string& id) {
    bool found = false;
    // A completed tween kept for restarting does not count, while a paused or delayed one does.
    TweenSystem::ForEach([&](TweenCore& c) { found = found || (c.id == id && !c.complete); });
    return found;
}

// Matches the exact address, so a tween on an object's Transform is not found through the
// GameObject. The null test matters because SetTarget(nullptr) leaves tweens whose target would
// equal null.
bool Tween::IsTweeningTarget(const void* target) {
    bool found = false;
    TweenSystem::ForEach(
        [&](TweenCore& c) { found = found || (target && c.target == target && !c.complete); });
    return found;
}

}  // namespace engine
