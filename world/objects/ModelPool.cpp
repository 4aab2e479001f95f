// The world's access to the engine's named pools.
#include "world/objects/ModelPool.h"

#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/scene3d/Pools.h"

namespace TamselPuzzle {

void ModelPool::RegisterModel(const std::string& pool, const std::string& modelId, Factory factory) {
    engine::Pools::RegisterModel(pool, modelId, std::move(factory));
}

void ModelPool::RegisterFactory(const std::string& pool, const std::string& modelId,
                                std::function<engine::GameObject*()> factory) {
    RegisterModel(pool, modelId, [factory = std::move(factory)](engine::Transform*) { return factory(); });
}

bool ModelPool::HasModel(const std::string& pool, const std::string& modelId) {
    return engine::Pools::HasModel(pool, modelId);
}

engine::GameObject* ModelPool::Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent) {
    if (!HasModel(pool, modelId))
        throw std::invalid_argument("pool '" + pool + "' has no model '" + modelId + "'");
    engine::GameObject* obj = engine::Pools::Spawn(pool, modelId, parent);
    if (!obj) throw std::invalid_argument("pool '" + pool + "' built nothing for '" + modelId + "'");
    obj->SetName(modelId);
    obj->transform()->SetLocalPosition(glm::vec3(0.f));
    return obj;
}

void ModelPool::Despawn(engine::GameObject* obj) {
    if (!obj || !engine::Pools::IsSpawned(obj)) return;
    // A model back in the pool must not go on moving under its next user.
    engine::Tween::KillTargetTree(obj);
    engine::Pools::Despawn(obj);
}

void ModelPool::Despawn(const std::string&, engine::GameObject* obj) {
    Despawn(obj);
}

bool ModelPool::IsSpawned(const engine::GameObject* obj) {
    return engine::Pools::IsSpawned(obj);
}

engine::Transform* ModelPool::Group(const std::string& pool) {
    return engine::Pools::Get(pool).group();
}

int ModelPool::DespawnedCount(const std::string& pool, const std::string& modelId) {
    return engine::Pools::DespawnedCount(pool, modelId);
}

}  // namespace TamselPuzzle
