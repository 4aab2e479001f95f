// The save and load panel ("General"/"Main Menu Map") with the list of local maps.
//
// Stand-in: the refresh after a file changed rebuilds the list through the storage service and keeps it;
// the list view comes with the game UI.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class MainMenuMap : public engine::Component {
  public:
    static inline MainMenuMap* Inst = nullptr;
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    void UpdateAfterFileChanged();

    std::vector<std::string> files;
    int refreshCount = 0;
};

}  // namespace TamselPuzzle
