// The world's access to the engine's named pools (engine/scene3d/Pools.h), with the checks the world
// relies on: a spawned object is active, named by its model id and at its parent's origin; an id with no
// factory throws std::invalid_argument naming pool and id, so a bad id never turns into a null model.
//
//   ModelPool::RegisterModel("Main", "Route", [](engine::Transform* group) { return BuildRoute(group); });
//   GameObject* go = ModelPool::Spawn("Main", "Route", parentTransform);
//   ModelPool::Despawn(go);   // inactive, under its pool's group, reused by the next Spawn
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class ModelPool {
  public:
    using Factory = std::function<engine::GameObject*(engine::Transform* group)>;

    static void RegisterModel(const std::string& pool, const std::string& modelId, Factory factory);
    // A factory that builds at the scene root.
    static void RegisterFactory(const std::string& pool, const std::string& modelId,
                                std::function<engine::GameObject*()> factory);
    static bool HasModel(const std::string& pool, const std::string& modelId);
    static engine::GameObject* Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent = nullptr);
    // Back to the pool that made it. Null is ignored.
    static void Despawn(engine::GameObject* obj);
    // The same; kept for callers that name the pool.
    static void Despawn(const std::string& pool, engine::GameObject* obj);
    static bool IsSpawned(const engine::GameObject* obj);
    // The scene object that holds the pool's waiting models.
    static engine::Transform* Group(const std::string& pool);
    static int DespawnedCount(const std::string& pool, const std::string& modelId);
    static int IdleCount(const std::string& pool, const std::string& modelId) {
        return DespawnedCount(pool, modelId);
    }
    // Nothing to do: the engine forgets its pools when it shuts down.
    static void Clear() {}
};

}  // namespace TamselPuzzle
