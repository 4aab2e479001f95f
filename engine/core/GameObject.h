// A scene object: a name, an active flag, a layer, a Transform and the components it owns.
//
//   GameObject* go = GameObject::Create("Block", parentTransform);
//   auto* block = go->AddComponent<LandBlock>();
//   go->SetActive(false);          // OnDisable down the tree; routines of the tree end
//   GameObject::Destroy(go);       // the object and its children go at the end of the frame
//
// Objects live in the active scene (or the persistent scene after DontDestroyOnLoad) and are owned by it.
// Adding or destroying objects and components during a frame is safe: the frame's walks see additions
// from the next walk on, and destruction happens at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    // Creates an active object in the parent's scene, or in the active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Destroys the object and its children at the end of the frame. Null is ignored.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    // Moves a root object into the persistent scene, which survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    // First active object with this name in the active and persistent scenes; null when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and all its descendants.
    void SetLayerRecursively(int layer);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Cached: kept up to date by SetActive and by reparenting.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        _attach(std::move(c));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = _as<T>(c.get())) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = _as<T>(c.get())) out.push_back(t);
        }
        return out;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        _collect<T>(out, includeInactive);
        return out;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    // The component as a T, or null. The exact type is tried first: most look-ups ask for the component's
    // own class, and that test is cheaper than a cast through the hierarchy.
    template <typename T>
    static T* _as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
            if constexpr (std::is_final_v<T>) return nullptr;
        }
        return dynamic_cast<T*>(c);
    }

    friend class Scene;
    friend class Component;
    friend class Transform;
    GameObject(std::string name, Scene* scene);

    template <typename T>
    void _collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = _as<T>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_.children()) child->gameObject()->_collect<T>(out, includeInactive);
    }

    void _attach(std::unique_ptr<Component> c);
    // Runs Awake/OnEnable or OnDisable for the subtree after an activity change.
    void _propagateActive(bool nowActive);
    void _markDestroying();
    // Recomputes the cached activity of this object and, where it changed, of its subtree.
    void _refreshActiveInHierarchy();

    // What an activity change reads comes first, next to the transform's parent and children: spawning
    // a map walks thousands of objects, and each line of an object it touches is a cache miss.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    Scene* scene_;
    Transform transform_{this};
    std::string name_;
};

}  // namespace engine
