// Layout groups: children placed in rows, columns and grids with padding, spacing and alignment.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::ui::UiRect;
using engine::ui::VerticalLayoutGroup;

namespace {
// The children's rectangles relative to the group's bottom-left corner.
std::vector<UiRect> Placed(RectTransform* group) {
    std::vector<UiRect> out;
    // Taken once as the origin, so the expected numbers do not depend on where the group sits on
    // the canvas.
    const UiRect g = group->canvasRect();
    for (engine::Transform* c : group->transform()->children()) {
        // Results hold active children only, so an index into them can differ from the child's
        // index in the transform.
        if (!c->gameObject()->activeSelf()) continue;
        UiRect r = c->gameObject()->GetComponent<RectTransform>()->canvasRect();
        out.push_back({r.x - g.x, r.y - g.y, r.width, r.height});
    }
    return out;
}
}  // namespace

// Runs a row, a column and a grid in turn over the same group and children. SetLayout is called
// directly, so the rectangles can be read back at once without a frame.
TEST_F(UiTest, LayoutGroupsPlaceTheirActiveChildren) {
    auto* group = Box("Group", {.5f, .5f}, {500, 300});
    auto kids = [&](std::vector<glm::vec2> sizes) {
        for (glm::vec2 s : sizes)
            Box("c", group->gameObject(), {.5f, .5f}, s)->pivot = {0, 0};  // pivots stay
    };
    kids({{100, 50}, {60, 80}, {40, 40}});
    // Large enough that counting it would visibly shift the others. It also sits between the first
    // three children and the two added later.
    auto* skipped = Box("inactive", group->gameObject(), {.5f, .5f}, {999, 999});
    skipped->gameObject()->SetActive(false);

    auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 20, 30, 40};  // left, right, top, bottom
    row->spacing = 5;
    struct Case {
        TextAnchor align;
        std::vector<UiRect> want;
    };
    // The row is 210 wide in an inner 470 x 230 (x 10..480, y 40..270 from the bottom).
    const Case rows[] = {
        {TextAnchor::UpperLeft, {{10, 220, 100, 50}, {115, 190, 60, 80}, {180, 230, 40, 40}}},
        {TextAnchor::MiddleCenter, {{140, 130, 100, 50}, {245, 115, 60, 80}, {310, 135, 40, 40}}},
        {TextAnchor::LowerRight, {{270, 40, 100, 50}, {375, 40, 60, 80}, {440, 40, 40, 40}}},
    };
    // One group is laid out again for each alignment, so a result must not depend on the placement
    // before it.
    for (const Case& c : rows) {
        row->childAlignment = c.align;
        row->SetLayout();
        EXPECT_EQ(Placed(group), c.want) << static_cast<int>(c.align);
    }
    engine::GameObject::Destroy(row);
    // Lets the destroy take effect before another layout group drives the same children.
    Frames(1);

    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childAlignment = TextAnchor::UpperCenter;
    column->SetLayout();
    // No padding is set here, so the first child tops out at 300 - 50 = 250 and the next sits at
    // 250 - 10 - 80 = 160. Each is centred by its own width: (500 - 60) / 2 = 220.
    EXPECT_EQ(Placed(group),
              (std::vector<UiRect>{{200, 250, 100, 50}, {220, 160, 60, 80}, {230, 110, 40, 40}}));
    engine::GameObject::Destroy(column);
    Frames(1);

    kids({{1, 1}, {1, 1}});  // five children
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {20, 10};
    grid->padding = {10, 10, 10, 10};
    // Four columns take 4 * 100 + 3 * 20 = 460, while a fifth would need 580. The fifth child
    // therefore starts a second row at y 190 - 10 - 100 = 80.
    grid->SetLayout();  // 480 inner: 4 columns fit
    EXPECT_EQ(grid->ColumnCount(), 4);
    const std::vector<UiRect> flexible = {{10, 190, 100, 100},
                                          {130, 190, 100, 100},
                                          {250, 190, 100, 100},
                                          {370, 190, 100, 100},
                                          {10, 80, 100, 100}};
    EXPECT_EQ(Placed(group), flexible);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->SetLayout();  // a block 220 wide, centred in 480
    // Index 3 is the second row's second column: the block starts at 10 + (480 - 220) / 2 = 140,
    // and one cell plus spacing further is 260.
    EXPECT_EQ(Placed(group)[3], (UiRect{260, 80, 100, 100}));
    EXPECT_EQ(Placed(group)[4], (UiRect{140, -30, 100, 100})) << "rows go on below the group";
}
