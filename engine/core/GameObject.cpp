// GameObject: creation, activity through the hierarchy, components and destruction.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Runs the life of scene objects: the scene owns each object and the object owns its components.
// An activity change takes two passes, first refreshing the cached flags of the subtree, then
// running the hooks down the tree. Destroying only sets flags, stops routines and tells the scene,
// which leaves removal for the end of the frame. Attaching and the activity walk share awoken_ and
// onEnableCalled_, so a component gets Awake once and OnEnable and OnDisable in pairs.
GameObject::GameObject(std::string name, Scene* scene) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::ActiveScene();
    if (!scene) throw std::logic_error("GameObject::Create without an engine and a scene");
    // The constructor is private, so make_unique cannot reach it. The scene takes ownership before
    // the object is parented.
    GameObject* obj = scene->_adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    if (parent) obj->transform_.SetParent(parent, false);
    return obj;
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    // OnDisable and OnDestroy run at the end of the frame; routines end now so none runs on a dying object.
    obj->_markDestroying();
    obj->scene_->pendingDestroy_ = true;
}

// Marks the whole subtree at once, so component look-ups and Find skip these objects for the rest
// of the frame.
void GameObject::_markDestroying() {
    destroying_ = true;
    for (auto& c : components_) {
        c->destroying_ = true;
        c->StopAllRoutines();
    }
    for (Transform* child : transform_.children()) child->gameObject()->_markDestroying();
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    component->StopAllRoutines();
    component->gameObject_->scene_->pendingDestroy_ = true;
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Given a child, the move still starts at its root, since a tree has to stay within one scene.
    Transform* root = obj->transform()->root();
    GameObject* rootObj = root->gameObject();
    Scene* persistent = SceneManager::PersistentScene();
    if (!persistent || rootObj->scene_ == persistent) return;
    Scene* from = rootObj->scene_;
    // Move the whole tree, keeping the component walk order.
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(t->gameObject());
        for (Transform* c : t->children()) stack.push_back(c);
    }
    for (GameObject* g : tree) {
        // Ownership passes through this local between the two scenes. Components are registered
        // per scene, so each one has to change registry along with its object.
        auto owned = from->_release(g);
        g->scene_ = persistent;
        persistent->_adopt(std::move(owned));
        for (auto& c : g->components_) {
            from->_unregisterComponent(c.get());
            persistent->_registerComponent(c.get());
        }
    }
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* s : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
        if (!s) continue;
        for (const auto& o : s->objects_) {
            // Destroy leaves the activity flags alone, so a dying object has to be ruled out by
            // destroying_.
            if (!o->destroying_ && o->name_ == name && o->activeInHierarchy()) return o.get();
        }
    }
    return nullptr;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

void GameObject::_refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so parents must be refreshed before their children; the
    // recursion runs top down for that reason.
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree's values follow from this one
    activeInHierarchy_ = now;
    // The objects of a tree lie apart in memory: ask for every child (and for the component list that the
    // activation walk reads next) at once, so the cache misses overlap instead of coming one by one.
    if (!components_.empty()) __builtin_prefetch(components_.data());
    const std::vector<Transform*>& kids = transform_.children();
    for (Transform* child : kids) __builtin_prefetch(child);
    for (Transform* child : kids) child->gameObject()->_refreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // Flags are refreshed before any hook runs, so hooks see the new state across the subtree.
    // Switching on a child of an inactive parent changes activeSelf_ only: was and now are both
    // false, and no hook runs.
    _refreshActiveInHierarchy();
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) _propagateActive(nowActive);
}

void GameObject::_propagateActive(bool nowActive) {
    for (const auto& c : components_) __builtin_prefetch(c.get());
    if (nowActive) {
        // Walks by index because a hook may add components and reallocate the vector. One added
        // here already had its hooks run by _attach, and its flags stop a second call.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroying_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                RunGuarded("Awake", [&] { c->Awake(); });
            }
            // Activity is tested again because Awake may have switched the object off. The flag is
            // set before the call so that a nested activity change does not repeat OnEnable.
            if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy()) {
                c->onEnableCalled_ = true;
                RunGuarded("OnEnable", [&] { c->OnEnable(); });
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            c->StopAllRoutines();
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                RunGuarded("OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
    // Children whose own flag is off stay inactive either way. Copy: a hook may reparent children. Most
    // objects have a handful, so the copy stays on the stack.
    const std::vector<Transform*>& kids = transform_.children();
    if (kids.empty()) return;
    constexpr std::size_t kInline = 16;
    Transform* inlineCopy[kInline];
    std::vector<Transform*> heapCopy;
    Transform* const* first = inlineCopy;
    const std::size_t n = kids.size();
    if (n <= kInline) {
        std::copy(kids.begin(), kids.end(), inlineCopy);
    } else {
        heapCopy = kids;
        first = heapCopy.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
        Transform* child = first[i];
        // Skips a child that an earlier hook moved out of this object.
        if (child->gameObject()->activeSelf_ && child->IsChildOf(&transform_)) {
            child->gameObject()->_propagateActive(nowActive && activeInHierarchy());
        }
    }
}

// Links, stores and registers the component before any hook, so Awake can already reach its object
// and siblings. On an inactive object Awake waits for the first activation.
void GameObject::_attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->_registerComponent(raw);
    if (destroying_) {
        raw->destroying_ = true;
        return;
    }
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        RunGuarded("Awake", [&] { raw->Awake(); });
        if (raw->enabled_ && !raw->destroying_ && activeInHierarchy() && !raw->onEnableCalled_) {
            raw->onEnableCalled_ = true;
            RunGuarded("OnEnable", [&] { raw->OnEnable(); });
        }
    }
}

}  // namespace engine
