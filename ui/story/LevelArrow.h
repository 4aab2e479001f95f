// An arrow between two level icons: lit once the level it depends on is finished.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class LevelArrow : public engine::Component {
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
