// A column of children.
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void VerticalLayoutGroup::SetLayout() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const glm::vec2 inner =
        GroupSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    std::vector<glm::vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->size());
        total += sizes.back().y;
    }
    const glm::vec2 f = AnchorFraction(childAlignment);
    float y = padding.top + (inner.y - total) * f.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(children[i], {padding.left + (inner.x - sizes[i].x) * f.x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

}  // namespace engine::ui
