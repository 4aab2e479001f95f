// Lays the children out in cells of one size, row by row from the top-left; the block of cells follows
// the child alignment. The column count is what fits the width (at least one), or fixed by the
// constraint.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.f};
    glm::vec2 spacing{0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows, for the fixed constraints (at least 1)

    void SetLayout() override;
    // Columns the current children take.
    int ColumnCount() const;
};

}  // namespace engine::ui
