// The game scene's effects: the finished-toy effect of the assembly buildings.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class EffectManager : public engine::Component {
  public:
    // Shows the toy rising at pos (local to pool "Main"'s group) and vibrates with ToyFinished.
    static void CreateToyFinishEffect(const ToyCodeStack& stackCode, const glm::vec3& pos);
};

}  // namespace TamselPuzzle
