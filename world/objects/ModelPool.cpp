// Named object pools of models built in code.
#include "world/objects/ModelPool.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace TamselPuzzle {
namespace {

struct PoolData {
    std::map<std::string, ModelPool::Factory> factories;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle;
    engine::Ref<engine::GameObject> group;
};

std::map<std::string, PoolData>& Pools() {
    static std::map<std::string, PoolData> pools;
    return pools;
}

}  // namespace

void ModelPool::RegisterFactory(const std::string& pool, const std::string& modelId, Factory factory) {
    Pools()[pool].factories[modelId] = std::move(factory);
}

bool ModelPool::HasFactory(const std::string& pool, const std::string& modelId) {
    auto it = Pools().find(pool);
    return it != Pools().end() && it->second.factories.count(modelId) > 0;
}

engine::GameObject* ModelPool::Spawn(const std::string& pool, const std::string& modelId,
                                     engine::Transform* parent) {
    PoolData& data = Pools()[pool];
    engine::GameObject* obj = nullptr;
    auto& idle = data.idle[modelId];
    while (!obj && !idle.empty()) {
        obj = idle.back().Get();
        idle.pop_back();
    }
    if (!obj) {
        auto it = data.factories.find(modelId);
        if (it == data.factories.end()) {
            throw std::invalid_argument("pool '" + pool + "' has no model '" + modelId + "'");
        }
        obj = it->second();
        obj->SetName(modelId);
    }
    obj->transform()->SetParent(parent, false);
    obj->transform()->SetLocalPosition(glm::vec3(0.f));
    obj->SetActive(true);
    return obj;
}

void ModelPool::Despawn(const std::string& pool, engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->transform()->SetParent(Group(pool), false);
    Pools()[pool].idle[obj->name()].emplace_back(obj);
}

engine::Transform* ModelPool::Group(const std::string& pool) {
    PoolData& data = Pools()[pool];
    if (!data.group) data.group = engine::GameObject::Create("Pool " + pool);
    return data.group->transform();
}

int ModelPool::IdleCount(const std::string& pool, const std::string& modelId) {
    auto it = Pools().find(pool);
    if (it == Pools().end()) return 0;
    auto idle = it->second.idle.find(modelId);
    if (idle == it->second.idle.end()) return 0;
    int n = 0;
    for (const auto& ref : idle->second) n += ref ? 1 : 0;
    return n;
}

void ModelPool::Clear() {
    for (auto& [name, data] : Pools()) {
        data.idle.clear();
        data.group.Reset();
    }
}

}  // namespace TamselPuzzle
