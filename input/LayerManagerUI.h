// The editor's layer lock panel: four toggles that lock blocks, tracks, what stands on tracks and the
// objects off the track. The layers nest (block > track > on-track): locking one locks those around it,
// unlocking one unlocks those inside it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/GeneralViewPanel.h"

namespace engine {
class GameObject;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace TamselPuzzle {

class LayerManagerUI : public engine::Component, public GeneralViewPanel<LayerManagerUI> {
  public:
    static constexpr const char* kViewName = "Layer Manager Panel";
    static constexpr const char* LayerBlock = "block";
    static constexpr const char* LayerTrack = "track";
    static constexpr const char* LayerOnTrack = "ontrack";
    static constexpr const char* LayerOffTrack = "offtrack";

    static inline LayerManagerUI* Inst = nullptr;

    engine::ui::Toggle* blockToggle = nullptr;
    engine::ui::Toggle* trackToggle = nullptr;
    engine::ui::Toggle* onTrackToggle = nullptr;
    engine::ui::Toggle* soloToggle = nullptr;

    // The panel on canvas, bound to its view (hidden until the editor shows it).
    static LayerManagerUI* Build(engine::GameObject* canvas);

    void Awake() override;
    void OnDestroy() override;

    void ToggleOn(const std::string& layerType);
    void ToggleOff(const std::string& layerType);
    // Unlocks the four layers and, when the panel exists, turns its toggles off.
    static void ResetLock();
};

}  // namespace TamselPuzzle
