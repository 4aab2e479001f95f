// Base of the layout groups: places the active children that have a RectTransform, in sibling order,
// inside the group's rectangle less its padding.
//
// A laid-out child is anchored to the group's top-left corner and its anchoredPosition set (its pivot
// is kept), so reading a child's position after SetLayout gives where it is drawn. Children keep their
// sizes, except in a grid, which gives them its cell size. The canvases lay out every group before
// drawing; SetLayout does it at once.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    void LateUpdate() override { SetLayout(); }

  protected:
    // The children that take part, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // The group's own laid-out size.
    glm::vec2 GroupSize() const;
    // Puts a child's top-left corner at `topLeft` (x right, y down from the group's top-left corner).
    static void Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size);
    // Lays the children one after another along `axis` (0 across, 1 down), `spacing` apart.
    void LayOutLine(int axis, float spacing);
};

}  // namespace engine::ui
