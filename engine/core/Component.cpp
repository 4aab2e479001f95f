// Component: enabling, routines and the type name used in log lines.
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps a component's enabled state in step with its OnEnable and OnDisable hooks and passes its
// routines to the engine's scheduler. Nearly everything here depends on the owning object, so a
// component without one has no transform, runs no enable hooks and starts no routines.
Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

// An override must not call this base version, or it would clear the flag for its own type too.
void Component::Update() {
    hasUpdate_ = false;
}

void Component::LateUpdate() {
    hasLateUpdate_ = false;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroying_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !onEnableCalled_) {
        // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
        // matching OnDisable.
        onEnableCalled_ = true;
        RunGuarded("OnEnable", [&] { OnEnable(); });
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        RunGuarded("OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* eng = Engine::Inst();
    if (!eng || !routine.valid()) return {};
    // Only the object's activity counts here: a disabled component on an active object may still
    // start routines.
    if (destroying_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning(Str("routine not started: ", TypeName(), " on '", gameObject_ ? gameObject_->name() : "",
                         "' is not active"));
        return {};
    }
    return eng->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (Engine* eng = Engine::Inst()) eng->routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (routineCount_ == 0) return;
    if (Engine* eng = Engine::Inst()) eng->routines().StopOwner(this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace engine
