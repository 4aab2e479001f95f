// The world's spawn and despawn on the engine's named pools.
#include "world/objects/ModelPool.h"

#include <stdexcept>

#include "engine/scene3d/Pools.h"

namespace TamselPuzzle {

// Turns a pool name and model id into a spawned object, and throws when the lookup or the build
// gives nothing. A handle keeps the resolved pool and model between calls and falls back on the
// by-name path when its lookup fails.
engine::GameObject* ModelPool::Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent) {
    engine::Pool* p = engine::Pools::Find(pool);
    if (!p || !p->HasModel(modelId))
        throw std::invalid_argument("pool '" + pool + "' has no model '" + modelId + "'");
    engine::GameObject* obj = p->Spawn(modelId, parent);
    if (!obj) throw std::invalid_argument("pool '" + pool + "' built nothing for '" + modelId + "'");
    return obj;
}

engine::GameObject* ModelPool::Handle::Spawn(engine::Transform* parent) {
    // The generation is compared before the kept pointers are used, as they belong to the pools of
    // that generation. A failed lookup leaves model_ null, so the next call looks again.
    if (!model_ || generation_ != engine::Pools::Generation()) {
        resolvedPool_ = engine::Pools::Find(pool_);
        model_ = resolvedPool_ ? resolvedPool_->FindModel(modelId_) : nullptr;
        generation_ = engine::Pools::Generation();
        if (!model_) return ModelPool::Spawn(pool_, modelId_, parent);
    }
    engine::GameObject* obj = resolvedPool_->Spawn(model_, parent);
    if (!obj) throw std::invalid_argument("pool '" + pool_ + "' built nothing for '" + modelId_ + "'");
    return obj;
}

void ModelPool::Despawn(engine::GameObject* obj) {
    if (obj && engine::Pools::IsSpawned(obj)) engine::Pools::Despawn(obj);
}

}  // namespace TamselPuzzle
