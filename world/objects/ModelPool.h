// Named object pools of models built in code: spawn by pool name and model id, return on despawn.
//
//   ModelPool::RegisterFactory("Main", "Route", [] { return BuildRoute(); });
//   GameObject* go = ModelPool::Spawn("Main", "Route", parentTransform);
//   ModelPool::Despawn("Main", go);   // inactive, under the pool's group, reused by the next Spawn
//
// A spawned object is active, named by its model id and placed at its parent's origin with its factory's
// local rotation and scale; a reused one keeps what its last user left (callers set what they rely on).
// Spawning an id with no factory throws std::invalid_argument naming pool and id.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class ModelPool {
  public:
    using Factory = std::function<engine::GameObject*()>;

    static void RegisterFactory(const std::string& pool, const std::string& modelId, Factory factory);
    static bool HasFactory(const std::string& pool, const std::string& modelId);
    static engine::GameObject* Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent = nullptr);
    // Deactivates the object and parents it under the pool's group. Null is ignored.
    static void Despawn(const std::string& pool, engine::GameObject* obj);
    // The scene object that holds the pool's idle models.
    static engine::Transform* Group(const std::string& pool);
    // Idle models of one id (tests read it).
    static int IdleCount(const std::string& pool, const std::string& modelId);
    // Forgets every idle model and every group (their scene went away).
    static void Clear();
};

}  // namespace TamselPuzzle
