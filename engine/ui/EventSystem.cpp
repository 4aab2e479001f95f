// UI hits, pointer-over-UI and click execution.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {
namespace {
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> e;
    return e;
}
}  // namespace

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::OnEnable() {
    auto& e = Enabled();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void EventSystem::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

glm::vec2 EventSystem::pointerPosition() const {
    return inputOverride_ ? inputOverride_->mousePosition() : Input::mousePosition;
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPos) const {
    std::vector<UiRaycastResult> hits;
    for (const UiRaycaster* r : UiRaycaster::all()) r->Raycast(screenPos, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const UiRaycastResult& a, const UiRaycastResult& b) { return a.depth > b.depth; });
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(pointerPosition()).empty();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == fingerId) return !RaycastAll(t.position).empty();
    }
    return false;
}

bool EventSystem::ExecutePointerClick(GameObject* target) {
    if (!target) return false;
    auto* handler = target->GetComponentInParent<IPointerClickHandler>();
    if (!handler) return false;
    handler->OnPointerClick();
    return true;
}

}  // namespace engine
