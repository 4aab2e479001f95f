// Named object pools of models built in code, with the calls of the engine's pool registry, so the world
// moves over to it unchanged once it is in the tree.
//
//   ModelPool::RegisterModel("Main", "Route", [](engine::Transform* group) { return BuildRoute(group); });
//   GameObject* go = ModelPool::Spawn("Main", "Route", parentTransform);
//   ModelPool::Despawn(go);   // inactive, under its pool's group, reused by the next Spawn
//
// A spawned object is active, named by its model id, at its parent's origin with its factory's local
// rotation and scale. Spawning an id with no factory throws std::invalid_argument naming pool and id.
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
    // Back to the pool that made it: inactive, under that pool's group. Null is ignored.
    static void Despawn(engine::GameObject* obj);
    // The same; pool names the pool of an object that no pool made.
    static void Despawn(const std::string& pool, engine::GameObject* obj);
    static bool IsSpawned(const engine::GameObject* obj);
    // The scene object that holds the pool's waiting models.
    static engine::Transform* Group(const std::string& pool);
    static int DespawnedCount(const std::string& pool, const std::string& modelId);
    static int IdleCount(const std::string& pool, const std::string& modelId) {
        return DespawnedCount(pool, modelId);
    }
    // Forgets every waiting model and every group (their scene went away).
    static void Clear();

    struct Instance;

  private:
    static void _despawn(engine::GameObject* obj, Instance& rec);
};

}  // namespace TamselPuzzle
