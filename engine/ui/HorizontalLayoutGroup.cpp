// A row of children.
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::SetLayout() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const glm::vec2 inner =
        GroupSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    std::vector<glm::vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->size());
        total += sizes.back().x;
    }
    const glm::vec2 f = AnchorFraction(childAlignment);
    float x = padding.left + (inner.x - total) * f.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(children[i], {x, padding.top + (inner.y - sizes[i].y) * f.y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace engine::ui
