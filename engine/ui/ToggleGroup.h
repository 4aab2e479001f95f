// Makes its toggles exclusive: turning one on turns the others off. Without `allowSwitchOff` the toggle
// that is on cannot be turned off by a click, so one stays on once one was.
//
//   auto* group = tabs->AddComponent<ToggleGroup>();
//   for (Toggle* t : toggles) t->SetGroup(group);
//
// Toggles register when they join (SetGroup) and leave when they are destroyed or join another group.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // The toggles of the group, in the order they joined.
    std::vector<Toggle*> toggles() const;
    // Turns every toggle off, whatever allowSwitchOff says (their listeners are told).
    void SetAllTogglesOff();

    // Turns off every toggle of the group but `on` (their listeners are told).
    void NotifyToggleOn(Toggle* on);

    void OnDestroy() override;

  private:
    friend class Toggle;
    void _register(Toggle* t);
    void _unregister(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
