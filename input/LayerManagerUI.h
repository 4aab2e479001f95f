// The layer lock panel. Stand-in: shows and hides its view; the locks come with the input subsystem.
#pragma once

#include "editor/EditorCore.h"
#include "editor/EditorLayer.h"
#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class LayerManagerUI : public GeneralViewPanel<LayerManagerUI> {
  public:
    static constexpr const char* kViewName = "Layer Manager Panel";
    // Turns the four layer locks off; the toggles come with the panel.
    static void ResetLock() {
        for (EditorLayer layer :
             {EditorLayer::Block, EditorLayer::Track, EditorLayer::OnTrack, EditorLayer::SoloObjects})
            EditorCore::SetLayerLock(layer, false);
    }
};

}  // namespace TamselPuzzle
