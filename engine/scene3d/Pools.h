// The registry of named pools ("Main", "Toy", ... are the game's; the engine knows none of them).
//
//   Pools::RegisterModel("Main", "LandBlock", [](Transform* group) { return BuildBlock(group); });
//   GameObject* go = Pools::Spawn("Main", "LandBlock", land->transform());
//   Pools::Despawn(go);          // back to its own pool
//
// Despawning an object that no pool made destroys it, with a warning. Despawn hooks run for every
// despawned object (the tween system kills the object tree's tweens there); they stay registered until
// removed. Reset (run when the engine shuts down) forgets every pool, factory and instance.
#pragma once

#include <functional>
#include <string>

#include "engine/scene3d/Pool.h"

namespace engine {

class Pools {
  public:
    using DespawnHook = std::function<void(GameObject*)>;

    // The pool of the name, created when missing.
    static Pool& Get(const std::string& poolName);
    // The pool of the name; null when none was created.
    static Pool* Find(const std::string& poolName);

    static void RegisterModel(const std::string& poolName, const std::string& modelId, Pool::Factory factory);
    static bool HasModel(const std::string& poolName, const std::string& modelId);
    static GameObject* Spawn(const std::string& poolName, const std::string& modelId,
                             Transform* parent = nullptr);
    static void Despawn(GameObject* obj);
    // True while the object is out of its pool.
    static bool IsSpawned(const GameObject* obj);
    static int SpawnedCount(const std::string& poolName, const std::string& modelId);
    static int DespawnedCount(const std::string& poolName, const std::string& modelId);

    // Returns an id for RemoveDespawnHook.
    static int AddDespawnHook(DespawnHook hook);
    static void RemoveDespawnHook(int id);
    static void RunDespawnHooks(GameObject* obj);

    static void Reset();
    // Changes on every Reset: a cached pool or model handle from an older generation is stale.
    static unsigned Generation();
};

}  // namespace engine
