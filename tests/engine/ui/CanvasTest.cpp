// Anchored rectangles on canvases of two screen sizes, and the hit-test order of the tree.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

using engine::ui::CanvasGroup;

TEST_F(UiTest, AnchoredRectsFollowTheCanvasAtTwoScreenSizes) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, size, pos;
        UiRect wide, narrow;  // 1920x1080 (canvas 1920x1080), 800x600 (canvas 1440x1080)
    };
    const Case cases[] = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {200, 100},
         {0, 0},
         {860, 490, 200, 100},
         {620, 490, 200, 100}},
        {"corner inset",
         {1, 0},
         {1, 0},
         {1, 0},
         {200, 80},
         {-20, 20},
         {1700, 20, 200, 80},
         {1220, 20, 200, 80}},
        {"stretched margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-100, -40},
         {0, 0},
         {50, 20, 1820, 1040},
         {50, 20, 1340, 1040}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 120}, {0, 0}, {0, 960, 1920, 120}, {0, 960, 1440, 120}},
    };
    std::vector<RectTransform*> rts;
    for (const Case& c : cases) {
        auto* rt = Box(c.name, c.anchorMin, c.size, c.pos);
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rts.push_back(rt);
    }
    // A child in the top-right corner of a parent scaled to half about its centre.
    auto* parent = Box("parent", {.5f, .5f}, {400, 400});
    parent->transform()->SetLocalScale({.5f, .5f, 1.f});
    auto* child = Box("child", parent->gameObject(), {1, 1}, {100, 100});
    child->pivot = {1, 1};

    for (bool wide : {true, false}) {
        SetScreen(wide ? 1920 : 800, wide ? 1080 : 600);
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_TRUE(Near(rts[i]->canvasRect(), wide ? cases[i].wide : cases[i].narrow))
                << cases[i].name << " " << wide;
        EXPECT_TRUE(Near(child->canvasRect(), wide ? UiRect{1010, 590, 50, 50} : UiRect{770, 590, 50, 50}));
    }
    // On the 800x600 screen a canvas unit is 600/1080 pixels: the corner box is hit in screen pixels.
    EXPECT_EQ(TopAt({780.f, 50.f}), "corner inset");
    EXPECT_EQ(TopAt({660.f, 50.f}), "stretched margins");
}

TEST_F(UiTest, HitsGoToTheTopMostElementAndGroupsLetThePointerThrough) {
    auto* back = Box("Back", {0, 0}, {0, 0});
    back->StretchToParent();
    auto* panel = Box("Panel", {.5f, .5f}, {600, 600});
    Box("Label", panel->gameObject(), {.5f, .5f}, {200, 200});
    Box("Ghost", panel->gameObject(), {.5f, .5f}, {100, 100}, {0, -200})
        ->gameObject()
        ->AddComponent<CanvasGroup>()
        ->blocksRaycasts = false;
    auto* hidden = Box("Hidden", panel->gameObject(), {.5f, .5f}, {100, 100}, {-200, -200});
    hidden->gameObject()->SetActive(false);
    Box("Decor", panel->gameObject(), {.5f, .5f}, {100, 100}, {-200, 200})
        ->gameObject()
        ->GetComponent<engine::ui::Image>()
        ->raycastTarget = false;
    Box("Later", {.5f, .5f}, {200, 200}, {250, 0});

    auto* top = engine::GameObject::Create("Top Canvas")->AddComponent<engine::ui::Canvas>();
    top->sortingOrder = 5;
    Box("Popup", top->gameObject(), {0, 0}, {100, 100}, {100, 100});
    auto* under = engine::GameObject::Create("Under Canvas")->AddComponent<engine::ui::Canvas>();
    under->sortingOrder = -1;  // enabled last, still below
    Box("Under", under->gameObject(), {.5f, .5f}, {100, 100});

    struct Case {
        glm::vec2 at;
        const char* top;
    };
    const Case cases[] = {
        {{960, 540}, "Label"},   // a child over its parent, a higher order over a lower one
        {{1200, 540}, "Later"},  // a later sibling over an earlier one
        {{700, 540}, "Panel"},  {{100, 100}, "Popup"},
        {{960, 340}, "Panel"},                          // the ghost group lets it through
        {{760, 340}, "Panel"},  {{760, 740}, "Panel"},  // inactive, not a raycast target
        {{5, 1075}, "Back"},    {{-5, 500}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TopAt(c.at), c.top) << c.at.x << "," << c.at.y;

    // A group that stops blocking takes its whole subtree out of the hits.
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(TopAt({960, 540}), "Back");
    EXPECT_EQ(TopAt({1200, 540}), "Later");
    group->SetEnabled(false);
    EXPECT_EQ(TopAt({960, 540}), "Label");
}
