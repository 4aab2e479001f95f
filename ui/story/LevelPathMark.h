// A mark on a level page's path that lights once the level it depends on is finished: the arrows between
// level icons and the flag at the chapter's end share it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class LevelPathMark : public engine::Component {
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
