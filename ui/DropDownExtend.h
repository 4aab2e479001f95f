// A drop-down's companion: a background shown while its list is open, and its caption's term refreshed
// one frame after start and on UpdateLocalize.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "platform/DynamicLocalize.h"

namespace TamselPuzzle {

// Awake looks up the drop-down on its own object and the DynamicLocalize on the caption text's
// object, and both references stay empty when nothing is found. Each later handler checks what it
// uses, so a missing label or background only switches off that part.
class DropDownExtend : public engine::Component {
  public:
    engine::Ref<engine::ui::Dropdown> _dropdown;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<DynamicLocalize> _labelDynamicLocalize;

    void Awake() override {
        _dropdown = gameObject()->GetComponent<engine::ui::Dropdown>();
        if (_dropdown && _dropdown->captionText)
            _labelDynamicLocalize = _dropdown->captionText->gameObject()->GetComponent<DynamicLocalize>();
        // Hidden here so that the background first appears with OnPointerDown; OnClose hides it
        // again.
        if (backgroundImage) backgroundImage->gameObject()->SetActive(false);
    }
    void Start() override { StartRoutine(_refreshNextFrame()); }
    void UpdateLocalize() {
        if (_labelDynamicLocalize) _labelDynamicLocalize->UpdateLocalize();
    }
    void OnPointerDown() {
        if (backgroundImage) backgroundImage->gameObject()->SetActive(true);
    }
    void OnClose() {
        if (backgroundImage) backgroundImage->gameObject()->SetActive(false);
    }

  private:
    // Start launches this after Awake has stored the label, which UpdateLocalize needs to have any
    // effect.
    engine::Routine _refreshNextFrame() {
        co_await engine::NextFrame();
        UpdateLocalize();
    }
};

}  // namespace TamselPuzzle
