// Sliders: values clamped to the range and rounded with whole numbers, and set by dragging.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using engine::ui::Slider;

// Covers how a slider settles on a value, first set from code and then by pointer. Values are held
// inside the range and, with whole numbers on, rounded to one that lies in it. The listener hears
// a value only when it changes.
TEST_F(UiTest, SliderClampsAndRoundsItsValue) {
    auto* s = Box("Slider", {.5f, .5f}, {400, 40})->gameObject()->AddComponent<Slider>();
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    const Case cases[] = {
        {0, 10, false, 3.6f, 3.6f},     {0, 10, true, 3.6f, 4.f},
        {0, 10, true, 3.4f, 3.f},       {0, 10, false, -2, 0},
        {0, 10, false, 12, 10},         {10, 0, false, 5, 5},
        {0.5f, 2.5f, true, 2.4f, 2},    {0.5f, 2.5f, true, 0.6f, 1},
        {0.2f, 0.8f, true, 0.7f, 0.2f},  // no whole number in range: the minimum
    };
    // One slider serves all cases, so the range is set before the value that is to be held within
    // it.
    for (const Case& c : cases) {
        s->wholeNumbers = c.whole;
        s->SetRange(c.min, c.max);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.want) << c.min << ".." << c.max << " set " << c.set;
    }
    heard.clear();
    s->wholeNumbers = false;
    // The value left from the last case lies within 0..10, so this adds nothing to the list.
    s->SetRange(0, 10);
    s->SetValue(5);
    s->SetValue(5);
    s->SetValueWithoutNotify(7);
    EXPECT_EQ(heard, std::vector<float>{5}) << "only changes are heard, and not the silent one";
}

TEST_F(UiTest, SliderFollowsThePressAndTheDrag) {
    auto* rt = Box("Slider", {.5f, .5f}, {400, 40});  // x 760..1160
    auto* s = rt->gameObject()->AddComponent<Slider>();
    auto* fill = RectTransform::Create("Fill", rt->gameObject());
    s->fillRect = fill;
    s->SetRange(0, 100);
    s->wholeNumbers = true;

    // A press alone sets the value: (860 - 760) / 400 = .25 of the range.
    events->ProcessPointer({{860, 540}, true, false, {}});
    EXPECT_FLOAT_EQ(s->value(), 25);
    DragPointer({860, 540}, {1300, 560});  // past the end
    EXPECT_FLOAT_EQ(s->value(), 100);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);
    // Ends at 201 / 400 = 50.25, rounded to 50, and the fill follows the rounded value. The drag
    // goes on although y 500 is below the slider.
    DragPointer({1100, 540}, {961, 500});
    EXPECT_FLOAT_EQ(s->value(), 50);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, .5f);

    s->direction = Slider::Direction::TopToBottom;
    rt->sizeDelta = {40, 400};  // y 340..740
    // Measured from the top edge: (740 - 640) / 400 = .25.
    events->ProcessPointer({{960, 640}, true, false, {}});
    events->ProcessPointer({{960, 640}, false, true, {}});
    EXPECT_FLOAT_EQ(s->value(), 25);
}
