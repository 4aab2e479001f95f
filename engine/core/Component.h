// Behaviour attached to a GameObject, with the per-frame hooks of the frame loop.
//
// Lifecycle, in order (pinned by tests/engine/core/LifecycleTest.cpp):
//   Awake      once, when the component is added to an active object, or when its object first becomes active
//   OnEnable   after Awake, and whenever the component or its object becomes active again
//   Start      once, before the first Update it receives (at the start of the next update phase)
//   Update     every frame while active and enabled
//   LateUpdate every frame after all Updates and the routines that waited for the next frame
//   OnDisable  when the component or its object stops being active, and before destruction
//   OnDestroy  once, at the end of the frame in which Destroy was called (only if Awake ran)
//
// Routines (engine/core/Routine.h) started with StartRoutine belong to the component: they end when the
// component is destroyed or its object is deactivated (which includes returning it to a pool).
// An exception escaping a hook is caught by the engine and logged as an error; the frame goes on.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy was called; the component goes away at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions tell the scene that the type has no such hook, so its walks skip the component.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Starts a routine owned by this component; its first step runs at once.
    // Refused (warning, empty handle) when the component is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Type name for log lines.
    std::string TypeName() const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    int routineCount_ = 0;
};

}  // namespace engine
