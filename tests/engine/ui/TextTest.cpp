// Text sizes headless: the estimate that lets layouts compute without a font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"

TEST(TextTest, HeadlessPreferredSizeIsEstimatedPerCharacterAndLine) {
    struct Case {
        const char* text;
        float fontSize;
        glm::vec2 want;
    };
    const Case cases[] = {
        {"", 20, {0, 0}},
        {"Play", 20, {40, 20}},
        {"\xe5\x9c\xb0\xe5\x9b\xbe", 30, {60, 30}},  // two wide characters
        {"ab\nabcd\n", 10, {20, 30}},                // the widest line; a trailing break adds a line
        {"\xff"
         "a",
         10,
         {10, 10}},  // a stray byte counts as one narrow character
    };
    for (const Case& c : cases) {
        engine::ui::Text t;
        t.text = c.text;
        t.fontSize = c.fontSize;
        EXPECT_EQ(t.preferredSize(), c.want) << c.text;
    }
}

TEST(TextTest, WrappedLinesBreakBeforeTheWordOrCharacterThatWouldCrossTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Font size 10: a narrow character is 5 wide, a wide one 10.
    const Case cases[] = {
        {"aa bb cc", 30, {"aa bb", "cc"}},
        {"aaaaaaaa", 20, {"aaaa", "aaaa"}},  // a word longer than the line breaks inside
        {"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89", 20, {"\xe4\xb8\x80\xe4\xba\x8c", "\xe4\xb8\x89"}},
        {"ab\ncd", 100, {"ab", "cd"}},
        {"ab cd", 0, {"ab cd"}},  // no width: no wrapping
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ui::Text::Lines(c.text, 10.f, c.width), c.lines) << c.text;
    EXPECT_EQ(engine::ui::Text::Measure("aa bb cc", 10.f, 30.f), glm::vec2(25, 20));
}
