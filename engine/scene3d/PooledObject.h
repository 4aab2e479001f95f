// Marks an object made by a pool: which pool and model it belongs to, whether it is out (spawned), and
// the local pose its factory gave it, which every spawn restores.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class PooledObject final : public Component {
  public:
    const std::string& poolName() const { return poolName_; }
    const std::string& modelId() const { return modelId_; }
    bool spawned() const { return spawned_; }
    // The marker of `obj`, or null. The pool adds it after the factory's components, so the search runs from
    // the back: spawning a map asks for it on every piece.
    static PooledObject* Of(const GameObject* obj);

  private:
    friend class Pool;
    std::string poolName_;
    std::string modelId_;
    bool spawned_ = false;
    glm::vec3 position_{0.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale_{1.f};
};

inline PooledObject* PooledObject::Of(const GameObject* obj) {
    const auto& comps = obj->components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        if ((*it)->IsDestroying()) continue;
        // A final class: its exact type is the whole test, cheaper than a cast through the hierarchy.
        if (typeid(**it) == typeid(PooledObject)) return static_cast<PooledObject*>(it->get());
    }
    return nullptr;
}

}  // namespace engine
