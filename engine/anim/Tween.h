// Tweens: values moved over time by the frame loop's animation phase, with easing and callbacks.
//
//   Tween::LocalMove(t, {0, 0, -0.4f}, 0.2f).SetEase(Ease::InBack).OnComplete([t] { ... });
//   Tween::Move(t, {0, 6, 0}, 0.5f).SetRelative().SetDelay(0.1f).SetId("appear");
//   Tween::LocalRotate(door, {0, 90, 0}, 0.3f).SetEase(Ease::OutBack);
//   Tween::PunchScale(t, glm::vec3(0.3f), 0.2f, 5, 1.f).SetEase(Ease::Linear);
//   Tween::Float([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0.f, 0.5f)
//       .SetTarget(overlayObject).SetUpdate(true);
//   Tween::Kill("appear");             // no callbacks
//   Tween::KillTarget(t, true);        // jump to the end and call back first
//
// Rules:
// - A tween starts in the first animation phase after its delay; only then does it read its start value
//   (and compute a relative end or a speed-based duration). Options set before that take effect.
// - Transform tweens have the transform as target; SetTarget names another object (a GameObject or a
//   Component). When the transform's object or the target is destroyed the tween ends silently.
// - OnComplete runs once, after the end value is applied; a killed tween never calls back unless killed
//   with complete = true. Callbacks run on the main thread inside the frame loop.
// - Scaled game time by default; SetUpdate(true) runs on unscaled time (moves while timeScale is 0).
// - Loops: the count is the number of runs (-1: forever). The delay comes only before the first run.
// - A Tween is a handle: copying it is cheap, and it is safe to use after its tween has ended
//   (every call then does nothing and the queries read false).
// - Tweens belong to the current engine; they are all dropped when it shuts down.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"

namespace engine {

class Object;
class GameObject;
class Transform;
struct TweenCore;

enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween() = default;

    // Transform targets. End values are in the named space; the start is read when the tween starts.
    static Tween LocalMove(Transform* t, const glm::vec3& end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    static Tween Move(Transform* t, const glm::vec3& end, float duration);   // world position
    static Tween MoveY(Transform* t, float end, float duration);             // world y
    static Tween Scale(Transform* t, const glm::vec3& end, float duration);  // local scale
    // Euler angles in degrees; each axis takes the shorter way round unless relative.
    static Tween LocalRotate(Transform* t, const glm::vec3& endDegrees, float duration);
    static Tween Rotate(Transform* t, const glm::vec3& endDegrees, float duration);          // world
    static Tween LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration);  // slerp
    // Swings away from the start by `punch` and back, `vibrato` times, ending exactly on the start.
    // Elasticity 0..1: how far each swing goes past the start the other way.
    static Tween PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

    // Values reached through a getter and a setter (materials, UI, camera values).
    static Tween Float(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween Vector(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                        const glm::vec3& end, float duration);
    static Tween Color(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                       const glm::vec4& end, float duration);
    // A float from `from` to `to` handed to `set` every frame (no getter).
    static Tween Value(float from, float to, float duration, std::function<void(float)> set);

    // Options; each returns the handle for chaining.
    Tween& SetEase(Ease ease);                          // default: OutQuad
    Tween& SetEase(std::function<float(float)> curve);  // a curve 0..1 -> 0..1 (animation curves)
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);  // end = start + value
    // The duration argument becomes a speed in units (degrees) per second: duration = distance / speed.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetSnapping(bool snapping = true);  // values rounded to whole units
    Tween& SetId(std::string id);
    Tween& SetTarget(const Object* target);
    Tween& SetUpdate(bool unscaledTime);
    // When false the tween stays after it completes, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);  // after each value change

    // Control.
    void Kill(bool complete = false);
    void Complete();  // jump to the end, call back and (with auto-kill) end
    void Pause();
    void Play();
    // Back to the start values (not read again) and the delay, then playing.
    void Restart();

    // Queries.
    bool IsActive() const;    // exists and not killed
    bool IsPlaying() const;   // active, not complete and not paused (waiting on its delay counts)
    bool IsComplete() const;  // reached its end (only visible with auto-kill off)
    float Duration() const;   // a speed-based tween's duration is known once it has started

    // Control by id or target. Returns the number of tweens ended. A target is the exact object: the
    // Transform for transform tweens, else what SetTarget named (KillTargetTree covers both).
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) {
        return id ? Kill(std::string(id), complete) : 0;
    }
    static int KillTarget(const void* target, bool complete = false);
    // Tweens of the object, its components and transform, and the same for every descendant.
    static int KillTargetTree(GameObject* root, bool complete = false);
    static int KillAll(bool complete = false);
    static int Restart(const std::string& id);
    static bool IsTweening(const std::string& id);
    static bool IsTweeningTarget(const void* target);

  private:
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    static Tween _add(std::shared_ptr<TweenCore> core);
    TweenCore* _live() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
