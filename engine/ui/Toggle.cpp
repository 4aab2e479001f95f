// On/off elements, alone or in a group.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    _set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _set(on, false);
}

void Toggle::_set(bool on, bool notify) {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
    if (isOn_ == on) return;
    isOn_ = on;
    // Others go off after this one is on, so listeners never see the group empty while it changes.
    if (on && notify && group_) group_->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->_unregister(this);
    group_ = group;
    if (!group) return;
    group->_register(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick() {
    if (!IsInteractable()) return;
    // The one toggle on in a group that must keep one on stays on.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Start() {
    // The graphic may have been set after the value.
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->_unregister(this);
}

}  // namespace engine::ui
