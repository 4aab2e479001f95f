// Clicks: from the pointer or the object, up the parents to the nearest handler, with the event name.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvents.h"

using engine::ui::Button;

TEST_F(UiTest, ClickBubblesToTheNearestButtonAndSendsItsEvent) {
    std::vector<std::string> relayed;
    engine::UiEvents::SetRelay([&](const std::string& name) { relayed.push_back(name); });
    auto* panel = Box("Panel", {.5f, .5f}, {800, 800});
    auto* panelButton = panel->gameObject()->AddComponent<Button>();
    auto* play = Box("Play", panel->gameObject(), {.5f, .5f}, {200, 100});
    auto* button = play->gameObject()->AddComponent<Button>();
    button->eventName = "Edit Play Run";
    auto* icon = Box("Icon", play->gameObject(), {.5f, .5f}, {50, 50});  // no handler of its own
    int clicks = 0, panelClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    panelButton->onClick.AddListener([&] { ++panelClicks; });

    EXPECT_TRUE(events->Click({960, 540}));  // on the icon
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panelClicks, 0) << "only the nearest handler";
    EXPECT_TRUE(relayed.empty()) << "events wait for the end of the frame";
    Frames(1);
    EXPECT_EQ(relayed, std::vector<std::string>{"Edit Play Run"});

    EXPECT_TRUE(engine::EventSystem::ExecutePointerClick(icon->gameObject()));
    EXPECT_TRUE(events->Click({700, 540}));
    EXPECT_FALSE(events->Click({100, 100})) << "nothing there";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(panelClicks, 1);

    // A release away from the press, a drag, and a group that is not interactable: no click.
    events->ProcessPointer({{960, 540}, true, false, {}});
    events->ProcessPointer({{100, 100}, false, true, {}});
    EXPECT_EQ(clicks, 2) << "released elsewhere";
    DragPointer({960, 540}, {990, 540});
    EXPECT_EQ(clicks, 3) << "nothing takes the drag, so it is still a click";
    panel->gameObject()->AddComponent<engine::ui::ScrollRect>();
    DragPointer({960, 540}, {990, 540});
    EXPECT_EQ(clicks, 3) << "dragging the scroll view under it is no click";
    panel->gameObject()->AddComponent<engine::ui::CanvasGroup>()->interactable = false;
    events->Click({960, 540});
    EXPECT_EQ(clicks, 3) << "not interactable";
    Frames(1);
    EXPECT_EQ(relayed.size(), 3u);
}
