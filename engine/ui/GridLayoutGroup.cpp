// A grid of equal cells.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Places children in equal cells, row by row. SetLayout takes the column count from here, derives
// the rows, and shifts the whole block inside the padding by the alignment fraction.
int GridLayoutGroup::ColumnCount() const {
    const int n = static_cast<int>(LaidOutChildren().size());
    const int fixed = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max((n + fixed - 1) / fixed, 1);
        case Constraint::Flexible:
            break;
    }
    const float width = GroupSize().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    // The last column has no gap after it, hence the added spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs rounding on exact fits.
    const int fit = step > 0.f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : n;
    return std::clamp(fit, 1, std::max(n, 1));
}

void GridLayoutGroup::SetLayout() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int cols = ColumnCount();
    const int rows = (n + cols - 1) / cols;
    const glm::vec2 inner =
        GroupSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Two children in five fixed columns are aligned as a block two cells wide.
    const int usedCols = std::min(cols, n);
    const glm::vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                          rows * cellSize.y + (rows - 1) * spacing.y};
    const glm::vec2 f = AnchorFraction(childAlignment);
    const glm::vec2 start = glm::vec2(padding.left, padding.top) + (inner - block) * f;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 cell{static_cast<float>(i % cols), static_cast<float>(i / cols)};
        Place(children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine::ui
