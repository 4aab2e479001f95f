// Toggle groups: one on at a time, and switching the last one off only where the group allows it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using engine::ui::Toggle;
using engine::ui::ToggleGroup;

// Puts three toggles in one group and checks that switching one on, by click or from code,
// switches the others off. The on states are read as a string with one digit per toggle, and the
// listeners log each change in order. The group's setting for switching off is changed midway, so
// the later steps rely on it being allowed.
TEST_F(UiTest, ToggleGroupKeepsOneOnAndSwitchesOffOnlyWhenAllowed) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Centres lie 200 apart and the boxes are 100 wide, so a click at 100 + 200 * i hits just
        // one tab.
        auto* rt = Box("Tab " + std::to_string(i), {0, 0}, {100, 100}, {100.f + 200.f * i, 100});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->graphic = Box("Check", rt->gameObject(), {.5f, .5f}, {20, 20})
                         ->gameObject()
                         ->GetComponent<engine::ui::Image>();
        t->SetGroup(group);
        // The index is copied because the loop variable is gone by the time a listener runs.
        t->onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    auto state = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    };
    auto click = [&](int i) { events->Click({100.f + 200.f * i, 100.f}); };

    click(0);
    EXPECT_EQ(state(), "100");
    click(2);
    EXPECT_EQ(state(), "001");
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}))
        << "the others go off before the new one is heard";
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    click(2);
    EXPECT_EQ(state(), "001") << "the one on stays on";
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(state(), "010") << "from code too";
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});

    group->allowSwitchOff = true;
    click(1);
    EXPECT_EQ(state(), "000");
    EXPECT_FALSE(group->AnyTogglesOn());

    // A toggle that joins while on wins; one destroyed leaves the group.
    auto* late = Box("Late", {0, 0}, {10, 10})->gameObject()->AddComponent<Toggle>();
    toggles[0]->SetIsOnWithoutNotify(true);
    late->SetIsOnWithoutNotify(true);
    late->SetGroup(group);
    // Toggle 0 was on until the late one joined. The string covers only the first three toggles,
    // so the late one does not show.
    EXPECT_EQ(state(), "000");
    engine::GameObject::Destroy(late->gameObject());
    Frames(1);
    EXPECT_EQ(group->toggles().size(), 3u);
}
