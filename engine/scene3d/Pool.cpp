// Spawning and despawning of one pool.
#include "engine/scene3d/Pool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/PooledObject.h"
#include "engine/scene3d/Pools.h"

namespace engine {

// Registering an id again swaps only the factory. The instances already made stay in the pool, and
// waiting ones are still handed out before the new factory is asked.
void Pool::RegisterModel(const std::string& modelId, Factory factory) {
    Model& model = models_[modelId];
    model.id = modelId;
    model.factory = std::move(factory);
}

// The handle points into a std::map node, which does not move when other models are registered.
Pool::ModelHandle Pool::FindModel(const std::string& modelId) {
    auto it = models_.find(modelId);
    return it == models_.end() || !it->second.factory ? nullptr : &it->second;
}

void Pool::_prune(std::vector<Ref<GameObject>>& list) {
    // Only when the list is about to grow: a sweep on every spawn would make filling a map quadratic.
    if (list.size() < list.capacity()) return;
    // Erasing keeps the capacity, so the freed slots are filled before the next sweep. If nothing
    // was dropped, the push that follows grows the vector.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return !r; }),
               list.end());
}

// The group is rebuilt when the old one is gone or on its way out, so callers should ask for it
// each time and not keep the pointer.
Transform* Pool::group() {
    if (!group_ || group_->IsDestroying()) {
        GameObject* g = GameObject::Create("Pool " + name_);
        g->SetActive(false);
        group_ = g;
    }
    return group_->transform();
}

GameObject* Pool::Spawn(const std::string& modelId, Transform* parent) {
    ModelHandle model = FindModel(modelId);
    if (!model) {
        Log::Error(Str("pool '", name_, "' has no model '", modelId, "'"));
        return nullptr;
    }
    return Spawn(model, parent);
}

GameObject* Pool::Spawn(ModelHandle handle, Transform* parent) {
    if (!handle || !handle->factory) return nullptr;
    // This reference survives a factory that registers more models, since map insertions leave
    // existing nodes in place.
    Model& model = *handle;
    const std::string& modelId = model.id;
    GameObject* obj = nullptr;
    PooledObject* marker = nullptr;
    // Takes the most recently despawned instance first and throws away references to dead objects
    // on the way. When none is left alive, obj stays null and the factory is used.
    while (!model.waiting.empty() && !obj) {
        Ref<GameObject> r = std::move(model.waiting.back());
        model.waiting.pop_back();
        if (r && !r->IsDestroying()) obj = r.Get();
    }
    if (obj) {
        marker = PooledObject::Of(obj);
        Transform* t = obj->transform();
        t->SetLocalPosition(marker->position_);
        t->SetLocalRotation(marker->rotation_);
        t->SetLocalScale(marker->scale_);
    } else {
        Factory factory = model.factory;  // the factory may register models
        RunGuarded("pool factory", [&] { obj = factory(group()); });
        if (!obj) {
            Log::Error(Str("pool '", name_, "': the factory of model '", modelId, "' built nothing"));
            return nullptr;
        }
        marker = obj->AddComponent<PooledObject>();
        marker->poolName_ = name_;
        marker->modelId_ = modelId;
        // The pose is recorded before the object moves to its real parent, because later spawns
        // restore exactly these values.
        marker->position_ = obj->transform()->localPosition();
        marker->rotation_ = obj->transform()->localRotation();
        marker->scale_ = obj->transform()->localScale();
        _prune(model.instances);
        model.instances.push_back(obj);
    }
    // Set before activation, so code that runs when the object wakes already sees it as spawned.
    marker->spawned_ = true;
    obj->transform()->SetParent(parent, false);
    obj->SetActive(true);
    return obj;
}

// Returns true also when a hook destroyed the object: it was taken back, but there is nothing left
// to keep for reuse.
bool Pool::Despawn(GameObject* obj) {
    if (!obj || obj->IsDestroying()) return false;
    auto* marker = PooledObject::Of(obj);
    if (!marker || marker->poolName_ != name_ || !models_.count(marker->modelId_)) {
        Log::Warning(Str("pool '", name_, "': '", obj->name(), "' is not one of its objects"));
        return false;
    }
    if (!marker->spawned_) {
        Log::Warning(Str("pool '", name_, "': '", obj->name(), "' is already despawned"));
        return false;
    }
    // Cleared before the object is deactivated and the hooks run. A nested Despawn of the same
    // object then stops at the check above and cannot put it in the waiting list twice.
    marker->spawned_ = false;
    obj->SetActive(false);
    Pools::RunDespawnHooks(obj);
    // A hook may have destroyed it.
    if (obj->IsDestroying()) return true;
    obj->transform()->SetParent(group(), false);
    Model& model = models_[marker->modelId_];
    _prune(model.waiting);
    model.waiting.push_back(obj);
    return true;
}

// Counts by the markers' flags over all instances, while DespawnedCount reads the waiting list. An
// object whose despawn hooks are still running is in neither count.
int Pool::SpawnedCount(const std::string& modelId) const {
    auto it = models_.find(modelId);
    if (it == models_.end()) return 0;
    int n = 0;
    for (const auto& r : it->second.instances) {
        if (!r || r->IsDestroying()) continue;
        auto* marker = PooledObject::Of(r.Get());
        if (marker && marker->spawned()) ++n;
    }
    return n;
}

int Pool::DespawnedCount(const std::string& modelId) const {
    auto it = models_.find(modelId);
    if (it == models_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.waiting.begin(), it->second.waiting.end(),
                                          [](const Ref<GameObject>& r) { return r && !r->IsDestroying(); }));
}

}  // namespace engine
