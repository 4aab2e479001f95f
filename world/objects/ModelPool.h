// The world's spawn and despawn on the engine's named pools (engine/scene3d/Pools.h); registration, groups
// and counts go to engine::Pools directly.
//
// What it adds: a model id with no factory throws std::invalid_argument naming pool and id, where the
// engine logs and hands back null, so a bad id never turns into a null model; and an object that is
// already back (a block removed by two owners) or null is ignored instead of warned about.
//
//   GameObject* go = ModelPool::Spawn("Main", "Route", parentTransform);
//   ModelPool::Despawn(go);   // inactive, under its pool's group, reused by the next Spawn
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class ModelPool {
  public:
    static engine::GameObject* Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent = nullptr);
    static void Despawn(engine::GameObject* obj);
};

}  // namespace TamselPuzzle
