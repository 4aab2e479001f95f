// The flag at the end of a chapter's level path: lit when its level is finished and the coins suffice.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class LevelFlag : public engine::Component {
  public:
    int state = 0;
    engine::GameObject* imageEmpty = nullptr;
    engine::GameObject* imageFinished = nullptr;
    engine::GameObject* imageAlternate = nullptr;
    std::string depMapName;

    void SetLit(bool lit) {
        if (imageFinished) imageFinished->SetActive(lit);
        if (imageEmpty) imageEmpty->SetActive(!lit);
    }
};

}  // namespace TamselPuzzle
