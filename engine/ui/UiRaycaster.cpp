// The registry of enabled UI raycasters.
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<UiRaycaster*>& Registry() {
    static std::vector<UiRaycaster*> r;
    return r;
}
}  // namespace

const std::vector<UiRaycaster*>& UiRaycaster::all() {
    // The live list: enabling or disabling a raycaster while iterating over it invalidates the
    // iterators.
    return Registry();
}

void UiRaycaster::OnEnable() {
    auto& r = Registry();
    // A repeated enable keeps the first position and adds no second entry.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void UiRaycaster::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
