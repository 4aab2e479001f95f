// A scene: the objects of one screen of the game ("Title", "Game"), owned here, and the walk of their
// components that the frame loop runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    // Frame phases (called by the frame loop).
    void RunStartsAndUpdates();
    void RunLateUpdates();
    // Tells every active component that the application was paused or resumed.
    void SendApplicationPause(bool paused);
    // Destroys everything marked by Destroy; returns true when something went.
    bool FlushDestroyed();
    // Destroys every object now (scene unload): OnDisable and OnDestroy run.
    void DestroyAll();

  private:
    friend class GameObject;
    friend class Component;
    GameObject* _adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> _release(GameObject* obj);
    void _registerComponent(Component* c);
    void _unregisterComponent(Component* c);
    // Drops the entries that are gone or that the walk found without work to do.
    template <typename Drop>
    static void _compact(std::vector<Component*>& list, Drop drop);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, any depth
    std::vector<Component*> components_;                // walk order: order of adding
    // The walks, in the same order: components still to start, and those whose type may have an Update or
    // a LateUpdate (a type without one leaves its list after its first visit).
    std::vector<Component*> starting_;
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    bool pendingDestroy_ = false;
};

}  // namespace engine
