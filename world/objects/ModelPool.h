// The world's spawn and despawn on the engine's named pools (engine/scene3d/Pools.h); registration, groups
// and counts go to engine::Pools directly.
//
// What it adds: a model id with no factory throws std::invalid_argument naming pool and id, where the
// engine logs and hands back null, so a bad id never turns into a null model; and an object that is
// already back (a block removed by two owners) or null is ignored instead of warned about.
//
//   GameObject* go = ModelPool::Spawn("Main", "Route", parentTransform);
//   ModelPool::Despawn(go);   // inactive, under its pool's group, reused by the next Spawn
//
// A Handle keeps a model it looked up once, for the paths that spawn thousands (a map's columns); it looks
// again after the engine reset its pools, and spawns with the same errors as by name.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Pool.h"

namespace TamselPuzzle {

class ModelPool {
  public:
    static engine::GameObject* Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent = nullptr);
    static void Despawn(engine::GameObject* obj);

    class Handle {
      public:
        Handle(std::string pool, std::string modelId)
            : pool_(std::move(pool)), modelId_(std::move(modelId)) {}
        const std::string& modelId() const { return modelId_; }
        engine::GameObject* Spawn(engine::Transform* parent = nullptr);

      private:
        std::string pool_;
        std::string modelId_;
        engine::Pool* resolvedPool_ = nullptr;
        engine::Pool::ModelHandle model_ = nullptr;
        unsigned generation_ = 0;
    };
};

}  // namespace TamselPuzzle
