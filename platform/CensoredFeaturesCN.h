// Shows scene objects only in the mainland-China build or only outside it, on its first frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class CensoredFeaturesCN : public engine::Component {
  public:
    enum class ObjectVisibility { both = 0, global = 1, china = 2 };

    std::vector<engine::GameObject*> globalObjects;
    std::vector<engine::GameObject*> chinaObjects;
    ObjectVisibility thisObjectVisibility = ObjectVisibility::both;

    void Start() override;
};

}  // namespace TamselPuzzle
