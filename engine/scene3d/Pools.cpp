// The pool registry; it resets itself when the engine shuts down.
#include "engine/scene3d/Pools.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/PooledObject.h"

namespace engine {
namespace {
struct State {
    std::map<std::string, std::unique_ptr<Pool>> pools;
    std::vector<std::pair<int, Pools::DespawnHook>> hooks;
    // Ids count up from 1 and are not handed out again after a hook is removed.
    int nextHookId = 1;
    bool shutdownHookInstalled = false;
    unsigned generation = 0;
};
// Built on first use, so it works even when called during the static initialisation of another
// source file.
State& S() {
    static State s;
    return s;
}
// Without an engine it returns with the flag still unset, so the next Get tries again.
void InstallShutdownHook() {
    State& s = S();
    if (s.shutdownHookInstalled || !Engine::Inst()) return;
    Engine::Inst()->AddShutdownHook([] { Pools::Reset(); });
    s.shutdownHookInstalled = true;
}
}  // namespace

// The pool is held by pointer, so the reference stays valid while other pools are added, until
// Reset.
Pool& Pools::Get(const std::string& poolName) {
    InstallShutdownHook();
    auto& slot = S().pools[poolName];
    if (!slot) slot = std::make_unique<Pool>(poolName);
    return *slot;
}

Pool* Pools::Find(const std::string& poolName) {
    auto it = S().pools.find(poolName);
    return it == S().pools.end() ? nullptr : it->second.get();
}

void Pools::RegisterModel(const std::string& poolName, const std::string& modelId, Pool::Factory factory) {
    Get(poolName).RegisterModel(modelId, std::move(factory));
}

bool Pools::HasModel(const std::string& poolName, const std::string& modelId) {
    Pool* p = Find(poolName);
    return p && p->HasModel(modelId);
}

// Uses Find and not Get, so a mistyped pool name reports an error and does not leave an empty pool
// behind.
GameObject* Pools::Spawn(const std::string& poolName, const std::string& modelId, Transform* parent) {
    Pool* p = Find(poolName);
    if (!p) {
        Log::Error(Str("pool '", poolName, "' has no model '", modelId, "'"));
        return nullptr;
    }
    return p->Spawn(modelId, parent);
}

// The marker's pool name leads the object home. An object whose pool was dropped by Reset, and not
// created again since, finds no pool and is destroyed like an unpooled one.
void Pools::Despawn(GameObject* obj) {
    if (!obj || obj->IsDestroying()) return;
    auto* marker = PooledObject::Of(obj);
    Pool* p = marker ? Find(marker->poolName()) : nullptr;
    if (!p) {
        Log::Warning(Str("'", obj->name(), "' was not spawned from a pool; destroyed"));
        GameObject::Destroy(obj);
        return;
    }
    p->Despawn(obj);
}

bool Pools::IsSpawned(const GameObject* obj) {
    if (!obj || obj->IsDestroying()) return false;
    auto* marker = PooledObject::Of(obj);
    return marker && marker->spawned();
}

int Pools::SpawnedCount(const std::string& poolName, const std::string& modelId) {
    Pool* p = Find(poolName);
    return p ? p->SpawnedCount(modelId) : 0;
}

int Pools::DespawnedCount(const std::string& poolName, const std::string& modelId) {
    Pool* p = Find(poolName);
    return p ? p->DespawnedCount(modelId) : 0;
}

int Pools::AddDespawnHook(DespawnHook hook) {
    int id = S().nextHookId++;
    S().hooks.emplace_back(id, std::move(hook));
    return id;
}

void Pools::RemoveDespawnHook(int id) {
    auto& hooks = S().hooks;
    std::erase_if(hooks, [id](const auto& h) { return h.first == id; });
}

// The hooks run from a copy of the list, in the order they were added. One removed during the
// round still runs in it, and one added waits for the next call.
void Pools::RunDespawnHooks(GameObject* obj) {
    auto hooks = S().hooks;  // a hook may add or remove hooks
    for (auto& entry : hooks) {
        auto& hook = entry.second;
        if (hook) RunGuarded("despawn hook", [&] { hook(obj); });
    }
}

// Despawn hooks and their ids survive. Clearing the flag lets the next Get install the shutdown
// hook again, on whichever engine exists by then. Outstanding Pool pointers and model handles
// dangle from here on, which the new generation number lets their holders notice.
void Pools::Reset() {
    S().pools.clear();
    S().shutdownHookInstalled = false;
    ++S().generation;
}

unsigned Pools::Generation() {
    return S().generation;
}

}  // namespace engine
