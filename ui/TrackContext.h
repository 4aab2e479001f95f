// The track pop-up's modify controls (turn and shape), hidden when the track may not be changed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TamselPuzzle {

class TrackContext : public engine::Component {
  public:
    // Set by the pop-up when it opens for a track: true exactly when that track may not be changed.
    static inline bool HideModifyUi = false;

    std::vector<engine::Ref<engine::GameObject>> rotateUi;
    std::vector<engine::Ref<engine::GameObject>> changeTypeUi;

    // Bound to the track pop-up's show.
    void OnShowContext() {
        for (auto* list : {&rotateUi, &changeTypeUi})
            for (auto& obj : *list)
                if (obj) obj->SetActive(!HideModifyUi);
    }
};

}  // namespace TamselPuzzle
