// A difficulty display: icon i lit when the level is at least i; a negative level lights none.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class DifficultInfo : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> difficultIcons;

    // Five marks in a row under `parent`.
    static DifficultInfo* Build(engine::GameObject* parent, const std::string& name, glm::vec2 anchor,
                                glm::vec2 position);
    void SetDifficult(int diffLevel) {
        for (std::size_t i = 0; i < difficultIcons.size(); ++i)
            if (difficultIcons[i]) difficultIcons[i]->SetActive(diffLevel >= static_cast<int>(i));
    }
};

}  // namespace TamselPuzzle
