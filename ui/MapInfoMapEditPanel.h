// The map-info edit panel. Stand-in: its view, the overlay and log lines; the form and the capture mode
// come with the game UI.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {

class MapInfoMapEditPanel {
  public:
    enum class Usage { ConnerButton = 0, PopUpAtStart = 1, OtherButton = 2, BeforeUpload = 3 };
    static constexpr const char* kViewName = "Map Info Edit Panel";

    static void Open(Usage usage) {
        static constexpr const char* names[] = {"ConnerButton", "PopUpAtStart", "OtherButton", "BeforeUpload"};
        engine::Log::Debug(std::string("MapInfoMapEditPanel.Open(") + names[static_cast<int>(usage)] + ")");
        CurrentUsage = usage;
        ModalOverlay::EnableBlocking();
        engine::Views::Show("General", kViewName, false);
    }
    static void CloseCaptureMode() { engine::Log::Debug("MapInfoMapEditPanel.CloseCaptureMode"); }
    static void OnCancelButton() {
        engine::Log::Debug("MapInfoMapEditPanel.OnCancelButton");
        engine::Views::Hide("General", kViewName, false);
    }
    static inline Usage CurrentUsage = Usage::ConnerButton;
};

}  // namespace TamselPuzzle
