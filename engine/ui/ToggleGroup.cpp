// Exclusive toggles.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        // Refs that yield null and toggles being destroyed are passed over, so callers can
        // dereference what they get.
        if (Toggle* p = t.Get(); p && !p->IsDestroying()) out.push_back(p);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out = toggles();
    std::erase_if(out, [](const Toggle* t) { return !t->isOn(); });
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : toggles()) t->_set(false, true);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // toggles() returns a separate vector, so listeners that change the group do not disturb this
    // loop. Turning a toggle off does not call back here, as _set applies the group rule just when
    // turning on.
    for (Toggle* t : toggles()) {
        if (t != on) t->_set(false, true);
    }
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles()) {
        // Clears the back reference, so a toggle that outlives the group no longer reaches it.
        if (t->group_ == this) t->group_.Reset();
    }
    toggles_.clear();
}

void ToggleGroup::_register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::_unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

}  // namespace engine::ui
