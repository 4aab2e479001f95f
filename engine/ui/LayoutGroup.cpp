// Shared placement of laid-out children.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Lays children out in one row or column. LaidOutChildren picks those that take part, LayOutLine
// works out each corner with x right and y down from the group's top-left, and Place turns it into
// anchor fields. Each child's size is read before Place replaces its anchors, so a stretched child
// keeps the size it had.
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
    // A 100 x 40 child with a centred pivot placed at (10, 20) gets (60, -40): y is negated
    // because anchored positions run upwards.
    child->anchoredPosition = {topLeft.x + child->pivot.x * size.x,
                               -(topLeft.y + (1.f - child->pivot.y) * size.y)};
}

void LayoutGroup::LayOutLine(int axis, float spacing) {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const glm::vec2 start(padding.left, padding.top);
    const glm::vec2 inner = GroupSize() - start - glm::vec2(padding.right, padding.bottom);
    std::vector<glm::vec2> sizes;
    // Gaps lie between children, hence one fewer; the empty check above keeps the unsigned
    // subtraction from wrapping.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->size());
        total += sizes.back()[axis];
    }
    const int other = 1 - axis;
    const glm::vec2 f = AnchorFraction(childAlignment);
    // The fraction shares out the spare room: inner 300 and total 220 at 0.5 start 40 past the
    // padding.
    float along = start[axis] + (inner[axis] - total) * f[axis];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[axis] = along;
        topLeft[other] = start[other] + (inner[other] - sizes[i][other]) * f[other];
        Place(children[i], topLeft, sizes[i]);
        along += sizes[i][axis] + spacing;
    }
}

}  // namespace engine::ui
