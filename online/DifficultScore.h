// The player's difficulty vote: one toggle per level; mark i shows while the vote is at least i.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class DifficultScore : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> difImages;

    // Five vote buttons under `parent`.
    static DifficultScore* Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position);
    // Stores the vote (LevelManager::Difficult) and lights the marks.
    void SetDif(int level);
    void OnToggleDifficult(int level) { SetDif(level); }
};

}  // namespace TamselPuzzle
