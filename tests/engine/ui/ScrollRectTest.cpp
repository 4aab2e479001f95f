// Scroll views: the normalized position against the content's place, wheel and drag, clamping, clipping.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using engine::ui::ScrollRect;

// Scrolls tall content through a shorter viewport and checks that position, content offset and hit
// testing agree. A normalized y of 1 shows the top and 0 the bottom, so the content's offset is (1
// - y) * 600 here. The same view is moved from code, by wheel and by drag, each step starting
// where the last one ended.
TEST_F(UiTest, ScrollPositionMovesTheContentWithinTheViewport) {
    auto* view = Box("Scroll", {.5f, .5f}, {300, 400});  // y 340..740
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = RectTransform::Create("Content", view->gameObject());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {.5f, 1};
    content->sizeDelta = {0, 1000};  // 600 more than the viewport
    sr->content = content;
    // Its centre is 450 below the content's top edge at 740, so at y 290, under the viewport's
    // bottom edge of 340.
    Box("Item", content->gameObject(), {.5f, 1}, {100, 100}, {0, -450});
    std::vector<glm::vec2> heard;
    sr->onValueChanged.AddListener([&](glm::vec2 n) { heard.push_back(n); });

    EXPECT_EQ(sr->normalizedPosition(), glm::vec2(0, 1)) << "top in view; the width fits";
    EXPECT_EQ(TopAt({960, 290}), "") << "the item lies below the viewport: clipped";

    sr->SetVerticalNormalizedPosition(.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
    EXPECT_EQ(heard, std::vector<glm::vec2>{glm::vec2(0, .5f)});
    // Scrolled up by 300, the item's centre is now at 290 + 300 = 590.
    EXPECT_EQ(TopAt({960, 590}), "Item");

    events->ProcessPointer({{960, 600}, false, false, {0, 1}});  // one notch away from the user
    EXPECT_NEAR(sr->verticalNormalizedPosition(), .5f + 40.f / 600.f, 1e-5f);
    // All 300 units count, 300 / 600 = .5, including the first stretch of the drag.
    DragPointer({960, 400}, {960, 700});  // content up 300
    EXPECT_NEAR(sr->verticalNormalizedPosition(), .5f + 40.f / 600.f - .5f, 1e-5f);
    DragPointer({960, 400}, {960, 700});
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0.f) << "clamped at the bottom";
    sr->SetVerticalNormalizedPosition(7.f);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    sr->vertical = false;
    DragPointer({960, 700}, {960, 400});
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1.f) << "a locked axis does not drag";

    content->sizeDelta = {0, 200};
    EXPECT_EQ(sr->normalizedPosition(), glm::vec2(0, 0)) << "content that fits";
    sr->SetNormalizedPosition({1, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}
