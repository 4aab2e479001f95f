// Shared placement of laid-out children.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* c = child->gameObject();
        if (!c->activeSelf() || c->IsDestroying()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

glm::vec2 LayoutGroup::GroupSize() const {
    return RectTransform::Resolve(gameObject()).rect.size();
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size) {
    child->anchorMin = child->anchorMax = {0.f, 1.f};
    child->sizeDelta = size;
    child->anchoredPosition = {topLeft.x + child->pivot.x * size.x,
                               -(topLeft.y + (1.f - child->pivot.y) * size.y)};
}

}  // namespace engine::ui
