// The online screens of each scene: the login keeper, the account screens, the cloud panels and the
// message panel (built last, so it lies over the others).
#pragma once

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class OnlineScene {
  public:
    static void BuildTitle(engine::GameObject* canvas);
    static void BuildGame(engine::GameObject* canvas);
};

}  // namespace TamselPuzzle
