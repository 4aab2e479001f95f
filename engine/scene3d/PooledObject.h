// Marks an object made by a pool: which pool and model it belongs to, whether it is out (spawned), and
// the local pose its factory gave it, which every spawn restores.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class PooledObject : public Component {
  public:
    const std::string& poolName() const { return poolName_; }
    const std::string& modelId() const { return modelId_; }
    bool spawned() const { return spawned_; }

  private:
    friend class Pool;
    std::string poolName_;
    std::string modelId_;
    bool spawned_ = false;
    glm::vec3 position_{0.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale_{1.f};
};

}  // namespace engine
