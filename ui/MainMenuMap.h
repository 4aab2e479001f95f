// The save and load panel ("General"/"Main Menu Map") with the list of local maps.
//
// Stand-in: the refresh after a file changed rebuilds the list through the storage service and keeps it;
// the list view comes with the game UI.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class MainMenuMap : public engine::Component {
  public:
    static inline MainMenuMap* Inst = nullptr;
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    void UpdateAfterFileChanged();

    // [sceneui] The confirm panels' buttons and the close button: they hide their views and log; deleting
    // and overwriting come with the game UI.
    static constexpr const char* kViewName = "Main Menu Map";
    static void ConfirmDeleteMap() {
        engine::Log::Debug("MainMenuMap.ConfirmDeleteMap");
        engine::Views::Hide("General", "Delete Map Confirm Panel", false);
    }
    static void CancelDeleteMap() {
        engine::Log::Debug("MainMenuMap.CancelDeleteMap");
        engine::Views::Hide("General", "Delete Map Confirm Panel", false);
    }
    static void ConfirmOverwrite() {
        engine::Log::Debug("MainMenuMap.ConfirmOverwrite");
        engine::Views::Hide("General", "Overwrite Confirm Panel", true);
    }
    static void CancelOverwrite() {
        engine::Log::Debug("MainMenuMap.CancelOverwrite");
        engine::Views::Hide("General", "Overwrite Confirm Panel", false);
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static void OnCloseButton() {
        engine::Log::Debug("MainMenuMap.OnCloseButton");
        HideView(false);
    }

    std::vector<std::string> files;
    int refreshCount = 0;
};

}  // namespace TamselPuzzle
