// Named object pools of models built in code.
#include "world/objects/ModelPool.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/anim/Tween.h"

namespace TamselPuzzle {

struct ModelPool::Instance {
    std::string pool;
    std::string modelId;
    bool spawned = false;
};

namespace {

struct PoolData {
    std::map<std::string, ModelPool::Factory> factories;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> waiting;
    engine::Ref<engine::GameObject> group;
};

std::map<std::string, PoolData>& Pools() {
    static std::map<std::string, PoolData> pools;
    return pools;
}

// Keyed by object; stale entries of destroyed objects are overwritten when the address is reused.
std::map<const engine::GameObject*, ModelPool::Instance>& Instances() {
    static std::map<const engine::GameObject*, ModelPool::Instance> instances;
    return instances;
}

}  // namespace

void ModelPool::RegisterModel(const std::string& pool, const std::string& modelId, Factory factory) {
    Pools()[pool].factories[modelId] = std::move(factory);
}

void ModelPool::RegisterFactory(const std::string& pool, const std::string& modelId,
                                std::function<engine::GameObject*()> factory) {
    RegisterModel(pool, modelId, [factory = std::move(factory)](engine::Transform*) { return factory(); });
}

bool ModelPool::HasModel(const std::string& pool, const std::string& modelId) {
    auto it = Pools().find(pool);
    return it != Pools().end() && it->second.factories.count(modelId) > 0;
}

engine::GameObject* ModelPool::Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent) {
    PoolData& data = Pools()[pool];
    engine::GameObject* obj = nullptr;
    auto& waiting = data.waiting[modelId];
    while (!obj && !waiting.empty()) {
        obj = waiting.back().Get();
        waiting.pop_back();
    }
    if (!obj) {
        auto it = data.factories.find(modelId);
        if (it == data.factories.end()) {
            throw std::invalid_argument("pool '" + pool + "' has no model '" + modelId + "'");
        }
        obj = it->second(Group(pool));
        obj->SetName(modelId);
    }
    Instances()[obj] = {pool, modelId, true};
    obj->transform()->SetParent(parent, false);
    obj->transform()->SetLocalPosition(glm::vec3(0.f));
    obj->SetActive(true);
    return obj;
}

void ModelPool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    auto it = Instances().find(obj);
    if (it == Instances().end() || !it->second.spawned) return;
    _despawn(obj, it->second);
}

void ModelPool::Despawn(const std::string& pool, engine::GameObject* obj) {
    if (!obj) return;
    auto it = Instances().find(obj);
    if (it == Instances().end()) {
        Instance& rec = Instances()[obj];
        rec = {pool, obj->name(), true};
        it = Instances().find(obj);
    }
    if (!it->second.spawned) return;
    _despawn(obj, it->second);
}

void ModelPool::_despawn(engine::GameObject* obj, Instance& rec) {
    Instance& inst = rec;
    inst.spawned = false;
    // A model back in the pool must not go on moving under its next user.
    engine::Tween::KillTargetTree(obj);
    obj->SetActive(false);
    obj->transform()->SetParent(Group(inst.pool), false);
    Pools()[inst.pool].waiting[inst.modelId].emplace_back(obj);
}

bool ModelPool::IsSpawned(const engine::GameObject* obj) {
    auto it = Instances().find(obj);
    return it != Instances().end() && it->second.spawned;
}

engine::Transform* ModelPool::Group(const std::string& pool) {
    PoolData& data = Pools()[pool];
    if (!data.group) {
        engine::GameObject* group = engine::GameObject::Create("Pool " + pool);
        group->SetActive(false);
        data.group = group;
    }
    return data.group->transform();
}

int ModelPool::DespawnedCount(const std::string& pool, const std::string& modelId) {
    auto it = Pools().find(pool);
    if (it == Pools().end()) return 0;
    auto w = it->second.waiting.find(modelId);
    if (w == it->second.waiting.end()) return 0;
    int n = 0;
    for (const auto& ref : w->second) n += ref ? 1 : 0;
    return n;
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {

void ModelPool::Clear() {
    for (auto& [name, data] : Pools()) {
        data.waiting.clear();
        data.group.Reset();
    }
    Instances().clear();
}

}  // namespace TamselPuzzle
