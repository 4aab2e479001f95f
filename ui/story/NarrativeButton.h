// A level page's button that opens a finished level's narrative once the chapter has enough coins.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class NarrativeButton : public engine::Component {
  public:
    std::string mapName;
    int coinNeeded = 0;
    int chapter = 0;  // the level page it sits on, set by the book

    void OnClick();
};

}  // namespace TamselPuzzle
