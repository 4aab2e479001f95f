// Scene: ownership of objects, the component walks of the frame and end-of-frame destruction.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Takes the same path as an unload, so remaining components still get their callbacks. After an
// explicit DestroyAll it finds nothing left to do.
Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::_adopt(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    return raw;
}

// Hands ownership to the caller and keeps the order of the other objects; null when the object is
// not in this scene. The component lists are left as they are.
std::unique_ptr<GameObject> Scene::_release(GameObject* obj) {
    for (auto& o : objects_) {
        if (o.get() == obj) {
            std::unique_ptr<GameObject> out = std::move(o);
            objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
            return out;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->transform()->parent() && !o->IsDestroying()) out.push_back(o.get());
    }
    return out;
}

void Scene::_registerComponent(Component* c) {
    components_.push_back(c);
    // An unstarted component may sit in the update lists as well; those walks skip it until
    // started_ is set.
    if (!c->started_) starting_.push_back(c);
    if (c->hasUpdate_) updating_.push_back(c);
    if (c->hasLateUpdate_) lateUpdating_.push_back(c);
}

void Scene::_unregisterComponent(Component* c) {
    for (auto* list : {&components_, &starting_, &updating_, &lateUpdating_}) {
        for (auto& entry : *list) {
            // Nulled rather than erased, since a walk may be going through the list by index and
            // erasing would shift its entries. The walks skip nulls, and _compact drops them
            // later.
            if (entry == c) entry = nullptr;
        }
    }
}

template <typename Drop>
void Scene::_compact(std::vector<Component*>& list, Drop drop) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return !c || drop(c); }),
               list.end());
}

void Scene::RunStartsAndUpdates() {
    // Components added during this walk are seen from the next frame on.
    const size_t starts = starting_.size();
    bool started = false;
    for (size_t i = 0; i < starts; ++i) {
        // Read by index each time because a Start may add components and reallocate the vector.
        Component* c = starting_[i];
        // A component that is inactive or not yet awake stays in starting_ and is tried again next
        // frame.
        if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            // Set before the call, so the component already counts as started while its Start
            // runs.
            c->started_ = true;
            started = true;
            RunGuarded("Start", [&] { c->Start(); });
        }
    }
    if (started) _compact(starting_, [](Component* c) { return c->started_; });
    // Not started means not updated, so what joined the scene during the starts waits as well.
    const size_t n = updating_.size();
    bool idle = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = updating_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) {
            RunGuarded("Update", [&] { c->Update(); });
            // Read after the call, because the flag can change during it. Removal waits until the
            // walk is over, as erasing now would shift the entries still to visit.
            idle = idle || !c->hasUpdate_;
        }
    }
    if (idle) _compact(updating_, [](Component* c) { return !c->hasUpdate_; });
}

void Scene::RunLateUpdates() {
    const size_t n = lateUpdating_.size();
    bool idle = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdating_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) {
            RunGuarded("LateUpdate", [&] { c->LateUpdate(); });
            idle = idle || !c->hasLateUpdate_;
        }
    }
    if (idle) _compact(lateUpdating_, [](Component* c) { return !c->hasLateUpdate_; });
}

void Scene::SendApplicationPause(bool paused) {
    // Walks the full list, so components without an Update are told too; those added by a callback
    // are not.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled())
            RunGuarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

bool Scene::FlushDestroyed() {
    bool any = false;
    // OnDestroy may destroy more; repeat until quiet.
    for (int round = 0; pendingDestroy_ && round < 64; ++round) {
        // Cleared before the callbacks, so a destroy requested by one of them sets it again and
        // brings another round, up to the limit of 64.
        pendingDestroy_ = false;
        any = true;
        // Collected first because callbacks may add to components_ while the loops below run.
        std::vector<Component*> dying;
        for (Component* c : components_) {
            if (c && c->destroying_) dying.push_back(c);
        }
        for (Component* c : dying) {
            c->StopAllRoutines();
            // OnDisable goes to those that had OnEnable, and the flag is cleared first so it is
            // not sent twice. This loop finishes before the first OnDestroy of the round.
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                RunGuarded("OnDisable", [&] { c->OnDisable(); });
            }
        }
        for (Component* c : dying) {
            // A component that never awoke gets no OnDestroy.
            if (c->awoken_) {
                c->awoken_ = false;
                RunGuarded("OnDestroy", [&] { c->OnDestroy(); });
            }
        }
        // The lists hold raw pointers, so dying components leave them before their owners free the
        // memory below.
        for (auto* list : {&components_, &starting_, &updating_, &lateUpdating_})
            _compact(*list, [](Component* c) { return c->destroying_; });
        // Components destroyed on their own, on objects that stay.
        for (auto& o : objects_) {
            // These are skipped because their components go with them when the object is erased.
            if (o->destroying_) continue;
            auto& comps = o->components_;
            comps.erase(
                std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroying_; }),
                comps.end());
        }
        for (auto& o : objects_) {
            // Done while all objects of the round still exist, since detaching edits the parent's
            // child list.
            if (o->destroying_) o->transform_._detach();
        }
        // Children are detached first, so no destructor reaches a freed parent.
        for (auto& o : objects_) {
            if (o->destroying_) {
                for (Transform* child : o->transform_.children_) child->parent_ = nullptr;
                o->transform_.children_.clear();
            }
        }
        objects_.erase(
            std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroying_; }),
            objects_.end());
    }
    return any;
}

void Scene::DestroyAll() {
    for (auto& o : objects_) {
        if (!o->destroying_) o->_markDestroying();
    }
    // Also covers components not reached through the objects marked above.
    for (Component* c : components_) {
        if (c) c->destroying_ = true;
    }
    // FlushDestroyed does nothing unless this is set; for an empty scene it stays false.
    pendingDestroy_ = !objects_.empty() || !components_.empty();
    FlushDestroyed();
}

}  // namespace engine
