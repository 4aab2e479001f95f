// Scene registry, the active and persistent scenes, and scene changes at the end of the frame.
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::string pending;
    bool hasPending = false;
};
// Built on first use, so builders can be registered during static initialisation, whatever the
// order of the source files.
State& S() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasBuilder(const std::string& name) {
    return S().builders.count(name) != 0;
}

void SceneManager::ClearBuilders() {
    S().builders.clear();
}

void SceneManager::Load(const std::string& name) {
    if (!HasBuilder(name)) {
        Log::Error(Str("scene '", name, "' has no builder"));
        return;
    }
    // Just a note of the request: a later Load before the switch replaces it, while an unknown
    // name leaves it standing.
    S().pending = name;
    S().hasPending = true;
}

void SceneManager::LoadNow(const std::string& name) {
    Load(name);
    ApplyPendingLoad();
}

Scene* SceneManager::ActiveScene() {
    return S().active.get();
}
Scene* SceneManager::PersistentScene() {
    return S().persistent.get();
}

const std::string& SceneManager::ActiveSceneName() {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return S().active ? S().active->name() : none;
}

bool SceneManager::HasPendingLoad() {
    return S().hasPending;
}

bool SceneManager::ApplyPendingLoad() {
    State& s = S();
    if (!s.hasPending) return false;
    // Cleared, and the name copied, before any callback runs: a Load made by the old scene's
    // OnDestroy or by the builder then stays pending for the next call.
    s.hasPending = false;
    std::string name = s.pending;
    // The old scene is still the active one while its callbacks run.
    if (s.active) s.active->DestroyAll();
    s.active = std::make_unique<Scene>(name);
    auto it = s.builders.find(name);
    if (it != s.builders.end()) {
        Builder builder = it->second;  // a builder may register others
        try {
            // A builder that throws leaves the new scene active with whatever it had created.
            builder(*s.active);
        } catch (const std::exception& e) {
            Log::Error(Str("exception while building scene '", name, "': ", e.what()));
        }
    }
    return true;
}

void SceneManager::Init() {
    State& s = S();
    // An unnamed empty scene, so ActiveScene() is not null before the first load.
    s.active = std::make_unique<Scene>("");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.hasPending = false;
}

void SceneManager::Shutdown() {
    State& s = S();
    // Both scenes are emptied before either is freed, so callbacks can still reach both. Builders
    // stay registered.
    if (s.active) s.active->DestroyAll();
    if (s.persistent) s.persistent->DestroyAll();
    s.active.reset();
    s.persistent.reset();
    s.hasPending = false;
}

}  // namespace engine
