// Dropdowns: the list opens on a click, a chosen option changes the value once, a click beside closes it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

using engine::ui::Dropdown;

TEST_F(UiTest, DropdownChoosesFromItsListAndReportsChanges) {
    auto* rt = Box("Quality", {.5f, .5f}, {300, 40});  // x 810..1110, y 520..560
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    d->captionText =
        RectTransform::Create("Caption", rt->gameObject())->gameObject()->AddComponent<engine::ui::Text>();
    d->AddOptions({"Low", "Medium", "High"});
    std::vector<int> heard;
    d->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(d->captionText->text, "Low");

    events->Click({960, 540});
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_NE(d->list(), nullptr);
    EXPECT_EQ(d->list()->transform()->childCount(), 3);
    // The list hangs below the dropdown, one item height per option, over the rest of the canvas.
    EXPECT_EQ(TopAt({960, 500}), "Item 0");
    EXPECT_EQ(TopAt({960, 420}), "Item 2");
    events->Click({960, 420});
    Frames(1);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText->text, "High");
    EXPECT_EQ(TopAt({960, 420}), "") << "the list is gone";

    events->Click({960, 540});
    events->Click({960, 420});  // the same option again
    events->Click({960, 540});
    events->Click({100, 900});  // beside the list
    Frames(1);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(heard, std::vector<int>{2}) << "only changes are heard";

    struct Case {
        int set, want;
    };
    for (const Case& c : {Case{1, 1}, Case{9, 2}, Case{-3, 0}}) {
        d->SetValue(c.set);
        EXPECT_EQ(d->value(), c.want) << c.set;
    }
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 2, 0}));
    d->Show();  // still open when the scene ends: the list goes with it
    EXPECT_TRUE(d->IsExpanded());
}
