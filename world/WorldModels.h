// Scene-side models of blocks and trains, built in code, and the pool access the world uses for them.
//
// Pool "Main" holds, under these model ids:
//   "LandBlock"      the block template: VisibleModelRoot { rotationObject, modelRootNormal,
//   modelRootMovable,
//                    baseModelRoot }
//   "Block_stantic"  a full column piece; "block_lower" the top piece of water and turn blocks;
//   "block_base"     the base plate (its first child carries the renderer); "rotator" the turn-block marker
//   "TrainPart"      the car holder; "TrainHead", "TrainCabin" the car models with "HookTarget" (front
//                    coupling), "TailHook" (rear coupling) and the rope ends
#pragma once

#include <functional>
#include <string>

#include "world/objects/ModelPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class WorldModels {
  public:
    static inline const std::string MainPool = "Main";

    // Registers every model of the world with the pools, once per engine: the blocks and trains above,
    // tracks and triggers (ObjectModels), buildings, villages, creatures and toys with their views
    // (ViewModels). The game scene's map calls it when it wakes; a test without a map calls it itself.
    static void RegisterAll();

    // Takes an object of the model id from the pool (building one when none is free), active, under parent.
    static engine::GameObject* Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent);
    // The same through a handle that looked the model up once.
    static engine::GameObject* Spawn(ModelPool::Handle& model, engine::Transform* parent);
    // Returns the object to its pool: deactivated and re-parented under the pool's group.
    static void Despawn(const std::string& pool, engine::GameObject* obj);

    // Observer of spawns and despawns (model id, true on spawn); tests record the column bookkeeping with it.
    using Recorder = std::function<void(const std::string& modelId, bool spawned)>;
    static void SetRecorder(Recorder recorder);

  private:
    static void _registerMainModels();
};

}  // namespace TamselPuzzle
