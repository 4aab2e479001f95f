// A toggle: a click flips `isOn`; the listeners hear the new value. In a group, turning one on turns
// the others off, and the one that is on stays on unless the group allows switching off.
//
//   auto* t = rt->gameObject()->AddComponent<Toggle>();
//   t->graphic = checkmarkImage;                 // shown while on
//   t->SetGroup(group);
//   t->onValueChanged.AddListener([](bool on) { ... });
//   t->SetIsOn(true);                            // as a click would, listeners told
//   t->SetIsOnWithoutNotify(false);              // silently (no group rule either)
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiSignal<bool> onValueChanged;
    Ref<Graphic> graphic;  // enabled while on; none: nothing is shown

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    // Joins a group (null: leaves its group). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void _set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
