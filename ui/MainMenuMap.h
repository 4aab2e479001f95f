// The save and load panel ("General"/"Main Menu Map") with the list of local maps.
//
// Stand-in: the list of local maps with one selected, rebuilt through the storage service after a file
// changed, and the delete and overwrite confirmations; the list view comes with the game UI.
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

    // Clears the selection, rebuilds the list and selects its last map.
    void UpdateAfterFileChanged();

    static constexpr const char* kViewName = "Main Menu Map";
    // Hides the confirmation, then deletes the selected map and rebuilds the list.
    static void ConfirmDeleteMap();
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
    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    // Opens the dialog on its upload tab (the tabs come with the dialog's layout).
    static void SetUploadTab() {
        engine::Log::Debug("MainMenuMap.SetUploadTab");
        UploadTabSelected = true;
    }
    static inline bool UploadTabSelected = false;
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static void OnCloseButton() {
        engine::Log::Debug("MainMenuMap.OnCloseButton");
        HideView(false);
    }

    std::vector<std::string> files;
    // The selected map's name; empty for none.
    std::string selectedMap;
};

}  // namespace TamselPuzzle
