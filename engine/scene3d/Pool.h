// One named pool: factories per model id, and the instances it made, out or waiting for reuse.
//
// Spawn takes a waiting instance of the model when there is one, otherwise the model's factory builds a
// new one (the factory is handed the pool's group as parent; building there keeps the new object inactive
// until it is placed). The instance is reset to the local pose its factory gave it, put under the
// parent (scene root when null) and activated. Despawn deactivates it (its routines end), runs the
// despawn hooks, and moves it under the pool's inactive group for reuse.
//
// Instances and the group live in the active scene. The pool holds them by weak reference, so a scene
// change (which destroys them) leaves nothing dangling: the pool just builds new ones.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Pool {
    struct Model;

  public:
    using Factory = std::function<GameObject*(Transform* group)>;
    // A model id looked up once, for spawning many: valid while the pool lives (Pools::Reset ends it).
    using ModelHandle = Model*;

    explicit Pool(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Registers (or replaces) the factory of a model id.
    void RegisterModel(const std::string& modelId, Factory factory);
    bool HasModel(const std::string& modelId) const { return models_.count(modelId) != 0; }

    // The model's instance, placed and active; null (and an error line) for an unknown model or a
    // factory that builds nothing.
    GameObject* Spawn(const std::string& modelId, Transform* parent = nullptr);
    // The handle of a registered model; null when the id has no factory.
    ModelHandle FindModel(const std::string& modelId);
    GameObject* Spawn(ModelHandle model, Transform* parent = nullptr);
    // Takes back an instance of this pool; false (and a warning) when it is not out or not from here.
    bool Despawn(GameObject* obj);

    // The inactive object that holds the waiting instances; made in the active scene when missing.
    Transform* group();

    int SpawnedCount(const std::string& modelId) const;
    int DespawnedCount(const std::string& modelId) const;

  private:
    struct Model {
        std::string id;
        Factory factory;
        std::vector<Ref<GameObject>> instances;  // every live instance, out or waiting
        std::vector<Ref<GameObject>> waiting;
    };
    static void _prune(std::vector<Ref<GameObject>>& list);

    std::string name_;
    std::map<std::string, Model> models_;
    Ref<GameObject> group_;
};

}  // namespace engine
